// Compiles: where several overloads take a value, the compiler ranks how
// each argument gets there. An exact match beats a promotion (float to
// double, char or short to int), which beats any other conversion (float to
// int, char or bool). So a float finds double: the same ranking makes
// mySwap(double&, double&) the near match g++ names for two floats.

#include <iostream>

namespace {

void which(int)
{
    std::cout << "int\n";
}
void which(double)
{
    std::cout << "double\n";
}
void which(char)
{
    std::cout << "char\n";
}
void which(bool)
{
    std::cout << "bool\n";
}

}  // namespace

// The promotion is what the example shows, so no warning about it.
#pragma GCC diagnostic ignored "-Wdouble-promotion"

int main()
{
    std::cout << "2.5: ";
    which(2.5);  // exact match
    std::cout << "2.5F: ";
    which(2.5F);  // promotion: float to double
    std::cout << "'x': ";
    which('x');  // exact match
    std::cout << "short{2}: ";
    which(short{2});  // promotion: short to int
    std::cout << "true: ";
    which(true);  // exact match
}
