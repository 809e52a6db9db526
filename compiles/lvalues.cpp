// Compiles: an int& binds to any lvalue of type int, not only to a variable
// with a name of its own: an array element, what a pointer points to, an
// element of a vector; and a std::string& to an object of a class derived
// from std::string. The compiler decides from mySwap's declaration alone.

#include <array>
#include <iostream>
#include <string>
#include <vector>

namespace {

void mySwap(int& a, int& b)
{
    int tmp = a;
    a = b;
    b = tmp;
}

void mySwap(std::string& a, std::string& b)
{
    std::string tmp = a;
    a = b;
    b = tmp;
}

// A string with a name of its own: a std::string all the same.
struct Name : std::string {
    explicit Name(const char* text) : std::string(text) {}
};

}  // namespace

int main()
{
    std::array<int, 2> array{{1, 2}};
    mySwap(array[0], array[1]);
    std::cout << "array: " << array[0] << ' ' << array[1] << '\n';

    int i1 = 1;
    int i2 = 2;
    int* p = &i1;
    mySwap(*p, i2);
    std::cout << "*p and i2: " << i1 << ' ' << i2 << '\n';

    std::vector<int> v{1, 2};
    mySwap(v[0], v[1]);
    std::cout << "vector: " << v[0] << ' ' << v[1] << '\n';

    Name n1("one");
    Name n2("two");
    mySwap(n1, n2);
    std::cout << "Name: " << n1 << ' ' << n2 << '\n';
}
