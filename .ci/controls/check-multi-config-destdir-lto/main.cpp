// Planted in place of main.cpp: the overload set without mySwap(char&,
// char&), which link.overloads must find missing in a link-time optimised
// build too, where it reads main.cpp's object.
#include <string>

void mySwap(std::string& a, std::string& b);
void mySwap(int& a, int& b);
void mySwap(double& a, double& b);
void mySwap(bool& a, bool& b);

int main()
{
    std::string s1 = "a";
    std::string s2 = "b";
    int i1 = 1;
    int i2 = 2;
    double d1 = 1.0;
    double d2 = 2.0;
    bool b1 = true;
    bool b2 = false;
    mySwap(s1, s2);
    mySwap(i1, i2);
    mySwap(d1, d2);
    mySwap(b1, b2);
    return s1 == "b" && i1 == 2 && d1 > 1.5 && !b1 ? 0 : 1;
}

void mySwap(std::string& a, std::string& b)
{
    a.swap(b);
}

void mySwap(int& a, int& b)
{
    const int tmp = a;
    a = b;
    b = tmp;
}

void mySwap(double& a, double& b)
{
    const double tmp = a;
    a = b;
    b = tmp;
}

void mySwap(bool& a, bool& b)
{
    const bool tmp = a;
    a = b;
    b = tmp;
}
