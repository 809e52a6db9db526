// The floor of the start-up benchmark: the lines of swap-overloads's
// expected output, each written by a write call of its own, from a program
// that does nothing else. The benchmark links it in every mode it links the
// program in.

#include <unistd.h>

#include <cstddef>
#include <string_view>

#include "golden_output.h"  // golden_output, tests/golden/output.txt

// Writes the lines, and fails as soon as one is not written whole.
int main()
{
    std::string_view rest = golden_output;
    while (!rest.empty()) {
        const std::size_t feed = rest.find('\n');
        const std::string_view line =
            rest.substr(0, feed == std::string_view::npos ? feed : feed + 1);
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return 1;
        }
        rest.remove_prefix(line.size());
    }
    return 0;
}
