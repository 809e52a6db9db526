// Compiles: one function template stands for the overloads, and the
// compiler writes a function from it for each type it meets in a call,
// float included, which no overload of the program takes.

#include <iostream>
#include <string>

namespace {

template <typename T>
void mySwap(T& a, T& b)
{
    T tmp = a;
    a = b;
    b = tmp;
}

}  // namespace

int main()
{
    float f1 = 1.5F;
    float f2 = 2.5F;
    mySwap(f1, f2);
    std::cout << "f1 = " << f1 << ", f2 = " << f2 << '\n';

    std::string s1 = "one";
    std::string s2 = "two";
    mySwap(s1, s2);
    std::cout << "s1 = " << s1 << ", s2 = " << s2 << '\n';
}
