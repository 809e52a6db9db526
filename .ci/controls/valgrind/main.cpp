// Planted in place of main.cpp: a block allocated and lost, a definite
// leak. It includes one standard header, as configure reads main.cpp's to
// precompile them for the examples.
#include <memory>
int main()
{
    int* lost = new int[4];
    lost[0] = 1;
    lost = nullptr;
    return lost == nullptr ? 0 : 1;
}
