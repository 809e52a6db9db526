// Does not compile: two constant ints. An exchange changes both variables,
// and a modifiable reference does not bind to a constant.

#include "../main.cpp"  // the program, so that the call meets its own five overloads

// Never called: the example is its compilation. Inline, so that no
// compiler warns that nothing calls it.
inline void swapConstants()
{
    const int i1 = 1;
    const int i2 = 2;
    mySwap(i1, i2);  // error: no mySwap takes a constant
}
