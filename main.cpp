// One function name, mySwap, overloaded on the type of its arguments.
//
// Each call below names the same function, yet the compiler picks a
// different definition for each pair: overload resolution looks at the
// static types of the two arguments while the program is built, so
// nothing is looked up while it runs.

#include <cerrno>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>

// The overload set: one mySwap for each type of pair, defined below main.
void mySwap(std::string& a, std::string& b);
void mySwap(int& a, int& b);
void mySwap(double& a, double& b);
void mySwap(char& a, char& b);
void mySwap(bool& a, bool& b);

// Shows one pair of each type before and after its exchange.
int main()
{
    errno = 0;  // so that a reason left over from start-up is never reported
    std::string s1 = "one";
    std::string s2 = "two";
    int i1 = 1;
    int i2 = 2;
    char c1 = '1';
    char c2 = '2';
    double d1 = 1.999;
    double d2 = 2.999;
    bool b1 = true;
    bool b2 = false;

    std::cout << "BEFORE: s1 = " << s1 << ", and s2 = " << s2 << std::endl;
    mySwap(s1, s2);
    std::cout << "AFTER : s1 = " << s1 << ", and s2 = " << s2 << std::endl;

    std::cout << "BEFORE: i1 = " << i1 << ", and i2 = " << i2 << std::endl;
    mySwap(i1, i2);
    std::cout << "AFTER : i1 = " << i1 << ", and i2 = " << i2 << std::endl;

    std::cout << "BEFORE: c1 = " << c1 << ", and c2 = " << c2 << std::endl;
    mySwap(c1, c2);
    std::cout << "AFTER : c1 = " << c1 << ", and c2 = " << c2 << std::endl;

    std::cout << "BEFORE: d1 = " << d1 << ", and d2 = " << d2 << std::endl;
    mySwap(d1, d2);
    std::cout << "AFTER : d1 = " << d1 << ", and d2 = " << d2 << std::endl;

    std::cout << "BEFORE: b1 = " << b1 << ", and b2 = " << b2 << std::endl;
    mySwap(b1, b2);
    std::cout << "AFTER : b1 = " << b1 << ", and b2 = " << b2 << std::endl;

    // A report that never reached its reader must not end as a success. A
    // stream whose write failed writes nothing more, so errno still holds
    // that write's reason here, or 0 where it gave none.
    if (!std::cout) {
        const int error = errno;  // before the message's own writes can change it
        std::cerr << "swap-overloads: write error"
                  << (error != 0 ? ": " + std::generic_category().message(error) : "") << std::endl;
        return 1;
    }
    return 0;
}

// Exchanges two strings; if storage runs out, both keep their values.
void mySwap(std::string& a, std::string& b)
{
    std::string tmp = a;
    a = b;
    b = std::move(tmp);
}

// Exchanges two ints through a temporary.
void mySwap(int& a, int& b)
{
    int tmp = a;
    a = b;
    b = tmp;
}

// Exchanges two doubles through a temporary: bit for bit, but x87 quiets a signalling NaN.
void mySwap(double& a, double& b)
{
    double tmp = a;
    a = b;
    b = tmp;
}

// Exchanges two chars through a temporary.
void mySwap(char& a, char& b)
{
    char tmp = a;
    a = b;
    b = tmp;
}

// Exchanges two bools through a temporary.
void mySwap(bool& a, bool& b)
{
    bool tmp = a;
    a = b;
    b = tmp;
}
