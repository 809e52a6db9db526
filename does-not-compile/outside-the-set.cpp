// Does not compile: two floats. No overload takes a float, and a float does
// not bind to a double&, although its value would convert to a double.

#include "../main.cpp"  // the program, so that the call meets its own five overloads

// Never called: the example is its compilation. Inline, so that no
// compiler warns that nothing calls it.
inline void swapOutsideTheSet()
{
    float f1 = 1.0F;
    float f2 = 2.0F;
    mySwap(f1, f2);  // error: no mySwap takes a float
}
