// Does not compile: two elements of a std::vector<bool>. Such a vector packs
// its values into bits, so vb[0] is no bool but an object standing for one,
// a temporary, and a bool& does not bind to it.

#include <vector>

#include "../main.cpp"  // the program, so that the call meets its own five overloads

// Never called: the example is its compilation. Inline, so that no
// compiler warns that nothing calls it.
inline void swapVectorBools()
{
    std::vector<bool> vb(2);
    vb[0] = true;
    mySwap(vb[0], vb[1]);  // error: no mySwap takes the vector's proxies
}
