// Planted in place of main.cpp: a variable never used, which both
// compilers' warning sets report.
int main()
{
    int planted = 0;
    return 0;
}
