// The floor of the start-up benchmark: the ten lines of swap-overloads,
// each written by a write call of its own, from a program that does nothing
// else. The benchmark links it in every mode it links the program in.

#include <unistd.h>

#include <array>
#include <string_view>

namespace {

// What swap-overloads writes, line by line.
constexpr std::array<std::string_view, 10> lines = {
    "BEFORE: s1 = one, and s2 = two\n",
    "AFTER : s1 = two, and s2 = one\n",
    "BEFORE: i1 = 1, and i2 = 2\n",
    "AFTER : i1 = 2, and i2 = 1\n",
    "BEFORE: c1 = 1, and c2 = 2\n",
    "AFTER : c1 = 2, and c2 = 1\n",
    "BEFORE: d1 = 1.999, and d2 = 2.999\n",
    "AFTER : d1 = 2.999, and d2 = 1.999\n",
    "BEFORE: b1 = 1, and b2 = 0\n",
    "AFTER : b1 = 0, and b2 = 1\n",
};

}  // namespace

// Writes the lines, and fails as soon as one is not written whole.
int main()
{
    for (const std::string_view line : lines) {
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return 1;
        }
    }
    return 0;
}
