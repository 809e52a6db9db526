// Does not compile: an int and a double, with a template beside the
// program's overloads. The first argument makes T int, the second double,
// so the template finds no one T, and no overload takes the pair either.

#include "../main.cpp"  // the program, so that the call meets its own five overloads

template <typename T>
void mySwap(T& a, T& b)
{
    T tmp = a;
    a = b;
    b = tmp;
}

// Never called: the example is its compilation. Inline, so that no
// compiler warns that nothing calls it.
inline void swapMixedTypesByTemplate()
{
    int i1 = 1;
    double d1 = 2.0;
    mySwap(i1, d1);  // error: T cannot be int and double at once
}
