// Planted: a signed overflow, where UBSan must stop the program. Where it
// goes on instead, main returns 0.
#include <climits>
int main(int argc, char** /*argv*/)
{
    int big = INT_MAX;
    big += argc;
    return big == 0 ? 1 : 0;
}
