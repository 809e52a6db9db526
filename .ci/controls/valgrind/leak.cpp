// Planted after main.cpp's own code: a static object whose constructor
// allocates a block and drops it, a definite leak at every start.
namespace {
struct Leak {
    Leak()
    {
        lost = new int[4];
        lost = nullptr;
    }
    int* volatile lost;  // volatile: no optimiser may drop the allocation
};
const Leak leak;
}  // namespace
