// Compiles: with an overload that takes its arguments by value, a mixed pair
// finds it, through an implicit conversion, and the exchange changes the
// copies alone. A const reference lets conversions back in the same way,
// since it binds to the temporary a conversion makes.

#include <iostream>

namespace {

void mySwap(int& a, int& b)
{
    std::cout << "mySwap(int&, int&)\n";
    int tmp = a;
    a = b;
    b = tmp;
}

// Exchanges its own copies: the caller's variables keep their values.
void mySwap(double a, double b)
{
    std::cout << "mySwap(double, double)\n";
    double tmp = a;
    a = b;
    b = tmp;
}

// Reads its arguments only: binds to anything that converts to a double.
void show(const double& a, const double& b)
{
    std::cout << "show(const double&, const double&): " << a << ' ' << b << '\n';
}

}  // namespace

int main()
{
    int i1 = 1;
    int i2 = 2;
    mySwap(i1, i2);  // two ints: int& is an exact match, and no conversion
    double d1 = 2.5;
    mySwap(i1, d1);  // i1 is converted to a temporary double
    std::cout << "i1 = " << i1 << ", i2 = " << i2 << ", d1 = " << d1 << '\n';
    show(i1, 3);  // a const double& binds to temporaries made from ints
}
