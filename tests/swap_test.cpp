// Tests of the five mySwap overloads, called as main.cpp defines them.

#include "program.h"
#include "string_pair.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using swap_tests::caseName;
using swap_tests::StringPair;

class StringSwap : public testing::TestWithParam<StringPair> {};

TEST_P(StringSwap, EachTakesTheOthersValue)
{
    const StringPair& pair = GetParam();
    std::string a = pair.a;
    std::string b = pair.b;

    mySwap(a, b);

    EXPECT_EQ(a, pair.b);
    EXPECT_EQ(b, pair.a);
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    StringSwap,
    testing::Values(StringPair{"BothEmpty", "", ""},
                    StringPair{"EmptyAndShort", "", "two"},
                    StringPair{"ShortAndEmpty", "one", ""},
                    StringPair{"Short", "one", "two"},
                    StringPair{"DifferentLengths", "a", "a much longer string than the first"},
                    StringPair{"LongAndShort", std::string(700, 'x'), "y"},
                    StringPair{"ShortAndLong", "y", std::string(700, 'x')},
                    StringPair{"BothLong", std::string(300, 'p'), std::string(500, 'q')},
                    StringPair{"EmbeddedZeros", std::string("a\0b", 3), std::string("\0\0", 2)},
                    StringPair{"Equal", "same", "same"},
                    StringPair{"EqualLong", std::string(400, 'e'), std::string(400, 'e')}),
    caseName);

TEST(SelfSwap, KeepsEveryValue)
{
    std::string s1 = "self";
    std::string s2(500, 's');
    int i1 = -7;
    double d1 = 1.999;
    char c1 = 'c';
    bool b1 = true;

    mySwap(s1, s1);
    mySwap(s2, s2);
    mySwap(i1, i1);
    mySwap(d1, d1);
    mySwap(c1, c1);
    mySwap(b1, b1);

    EXPECT_EQ(s1, "self");
    EXPECT_EQ(s2, std::string(500, 's'));
    EXPECT_EQ(i1, -7);
    EXPECT_EQ(d1, 1.999);
    EXPECT_EQ(c1, 'c');
    EXPECT_TRUE(b1);
}

TEST(IntSwap, Extremes)
{
    const std::vector<int> values = {
        std::numeric_limits<int>::min(), -1, 0, 1, std::numeric_limits<int>::max()};
    for (int first : values) {
        for (int second : values) {
            int a = first;
            int b = second;
            mySwap(a, b);
            EXPECT_EQ(a, second) << first << " and " << second;
            EXPECT_EQ(b, first) << first << " and " << second;
        }
    }
}

TEST(CharSwap, EveryByteValue)
{
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            char a = static_cast<char>(first);
            char b = static_cast<char>(second);
            mySwap(a, b);
            ASSERT_EQ(a, static_cast<char>(second)) << first << " and " << second;
            ASSERT_EQ(b, static_cast<char>(first)) << first << " and " << second;
        }
    }
}

// The bits of a double and back, copied unchanged. std::bit_cast does that
// from C++20; these tests are C++17, so they call the builtin that g++,
// clang++ and MSVC implement std::bit_cast with. Unlike std::memcpy, it
// checks that both types have the same size, and it is no C library call
// for clang++'s -Wunsafe-buffer-usage-in-libc-call to flag.

// The 64 bits that hold a double.
std::uint64_t bitsOf(double value)
{
    return __builtin_bit_cast(std::uint64_t, value);
}

// The double that the 64 bits hold.
double fromBits(std::uint64_t bits)
{
    return __builtin_bit_cast(double, bits);
}

TEST(DoubleSwap, BitForBit)
{
    const std::vector<std::uint64_t> patterns = {
        0x0000000000000000U,  // +0
        0x8000000000000000U,  // -0
        0x7FF0000000000000U,  // +infinity
        0xFFF0000000000000U,  // -infinity
        0x7FF8000000000000U,  // the usual quiet NaN
        0x7FF8000000012345U,  // a quiet NaN with a payload
        0xFFFDEADBEEF00001U,  // a negative quiet NaN with a payload
        0x7FF0000000000001U,  // a signalling NaN
        0x0000000000000001U,  // the smallest subnormal
        0x7FEFFFFFFFFFFFFFU,  // the largest finite value
        bitsOf(1.999),        // a value of the program
        bitsOf(-2.999),       // and a negative one
    };
    for (std::uint64_t first : patterns) {
        for (std::uint64_t second : patterns) {
            double a = fromBits(first);
            double b = fromBits(second);
            mySwap(a, b);
            EXPECT_EQ(bitsOf(a), second) << std::hex << first << " and " << second;
            EXPECT_EQ(bitsOf(b), first) << std::hex << first << " and " << second;
        }
    }
}

TEST(BoolSwap, BothWays)
{
    bool a = true;
    bool b = false;
    mySwap(a, b);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);

    mySwap(a, b);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
}

TEST(BoolSwap, EqualValues)
{
    bool a = true;
    bool b = true;
    mySwap(a, b);
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);

    a = false;
    b = false;
    mySwap(a, b);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

}  // namespace
