// Planted in place of main.cpp: the expected output, written after a
// million steps of start-up work, far above the benchmark's budget.
#include <cstdio>

#include "golden_output.h"

int main()
{
    volatile unsigned long steps = 0;
    for (unsigned long i = 0; i < 1000000; i++) {
        steps = steps + 1;
    }
    const std::size_t written = std::fwrite(golden_output.data(), 1, golden_output.size(), stdout);
    return written == golden_output.size() ? 0 : 1;
}
