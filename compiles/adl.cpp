// Compiles: a call of an unqualified name also looks in the namespaces of
// its arguments' types (argument-dependent lookup). So swap(s1, s2) on two
// std::strings finds std::swap, though no swap of ours takes strings; and
// generic code writes "using std::swap; swap(a, b);", which takes a type's
// own swap where its namespace has one, and std::swap otherwise.

#include <iostream>
#include <string>
#include <utility>

namespace shapes {

struct Point {
    int x;
    int y;
};

// Point's own exchange, found through Point's namespace.
inline void swap(Point& a, Point& b)
{
    std::cout << "shapes::swap(Point&, Point&)\n";
    Point tmp = a;
    a = b;
    b = tmp;
}

}  // namespace shapes

namespace {

// The only swap of ours: it takes ints alone.
void swap(int& a, int& b)
{
    int tmp = a;
    a = b;
    b = tmp;
}

template <typename T>
void exchange(T& a, T& b)
{
    using std::swap;
    swap(a, b);
}

}  // namespace

int main()
{
    std::string s1 = "one";
    std::string s2 = "two";
    swap(s1, s2);  // std::swap, found through std::string's namespace
    std::cout << "s1 = " << s1 << ", s2 = " << s2 << '\n';

    int i1 = 1;
    int i2 = 2;
    swap(i1, i2);
    std::cout << "i1 = " << i1 << ", i2 = " << i2 << '\n';

    shapes::Point p{1, 2};
    shapes::Point q{3, 4};
    exchange(p, q);
    std::cout << "p = " << p.x << ',' << p.y << ", q = " << q.x << ',' << q.y << '\n';

    exchange(s1, s2);  // std::swap again
    std::cout << "s1 = " << s1 << ", s2 = " << s2 << '\n';
}
