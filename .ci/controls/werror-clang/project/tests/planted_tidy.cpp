// Planted: an if without braces, which only clang-tidy reports
// (readability-braces-around-statements).
int main(int argc, char** /*argv*/)
{
    if (argc > 1) return 1;
    return 0;
}
