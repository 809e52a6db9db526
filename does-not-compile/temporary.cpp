// Does not compile: a variable and the literal 2. The literal is a temporary
// value, not a variable that could keep what the exchange gives it, and a
// modifiable reference binds only to a variable.

#include "../main.cpp"  // the program, so that the call meets its own five overloads

// Never called: the example is its compilation. Inline, so that no
// compiler warns that nothing calls it.
inline void swapWithATemporary()
{
    int i1 = 1;
    mySwap(i1, 2);  // error: no mySwap takes a temporary
}
