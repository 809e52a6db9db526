// Compiles: what std::cout's default formatting prints for each type of
// the lesson. A char prints as its character, a bool as 1 or 0 until
// boolalpha, and a double in the general notation with at most six
// significant digits, in exponent form where it needs more places.

#include <iostream>

int main()
{
    char c = '1';
    std::cout << "char '1': " << c << ", its code: " << static_cast<int>(c) << '\n';
    std::cout << "bool: " << true << ' ' << false << '\n';
    std::cout << std::boolalpha << "bool, boolalpha: " << true << ' ' << false << '\n';
    std::cout << "double: " << 1.999 << ' ' << 2.5 << ' ' << 1234567.0 << ' ' << 0.1 + 0.2 << '\n';
}
