// A pair of strings to exchange, as the tables of string cases hold them.
#ifndef SWAP_OVERLOADS_TESTS_STRING_PAIR_H
#define SWAP_OVERLOADS_TESTS_STRING_PAIR_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace swap_tests {

// Two strings to exchange, with a name for the test's output; a row built
// without one is named so, never a string from a null pointer.
struct StringPair {
    const char* name = "Unnamed";
    std::string a;
    std::string b;
};

// Names a case after its pair in the test's output.
inline std::string caseName(const testing::TestParamInfo<StringPair>& info)
{
    return info.param.name;
}

// Shows a case's name and string lengths when it fails.
inline void PrintTo(const StringPair& pair, std::ostream* stream)
{
    *stream << pair.name << " (" << pair.a.size() << " and " << pair.b.size() << " characters)";
}

}  // namespace swap_tests

#endif
