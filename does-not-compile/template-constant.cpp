// Does not compile: two constant ints, with a template beside the program's
// overloads. The template fits, with T = const int, and then fails in its
// body, where it assigns to a constant.

#include "../main.cpp"  // the program, so that the call meets its own five overloads

template <typename T>
void mySwap(T& a, T& b)
{
    T tmp = a;
    a = b;  // error: a is a reference to const int
    b = tmp;
}

// Never called: the example is its compilation. Inline, so that no
// compiler warns that nothing calls it.
inline void swapConstantsByTemplate()
{
    const int i1 = 1;
    const int i2 = 2;
    mySwap(i1, i2);
}
