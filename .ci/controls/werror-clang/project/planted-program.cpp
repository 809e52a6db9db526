// Planted: a variable never used, which -Wall reports.
int main()
{
    int planted = 0;
    return 0;
}
