// Does not compile: two ints, where a by-value overload stands beside the
// program's int&. Both take the pair as an exact match, so neither is better,
// and the call is ambiguous.

#include "../main.cpp"  // the program, so that the call meets its own five overloads

// Takes copies, so it exchanges nothing the caller sees.
void mySwap(int a, int b);

// Never called: the example is its compilation. Inline, so that no
// compiler warns that nothing calls it.
inline void swapTwoInts()
{
    int i1 = 1;
    int i2 = 2;
    mySwap(i1, i2);  // error: mySwap(int&, int&) and mySwap(int, int) fit alike
}
