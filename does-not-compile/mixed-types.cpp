// Does not compile: an int and a double. Each overload takes two variables of
// one type, and a modifiable reference binds only to a variable of its type.

#include "../main.cpp"  // the program, so that the call meets its own five overloads

// Never called: the example is its compilation. Inline, so that no
// compiler warns that nothing calls it.
inline void swapMixedTypes()
{
    int i1 = 1;
    double d1 = 2.0;
    mySwap(i1, d1);  // error: no mySwap takes an int and a double
}
