// Tests of the five mySwap overloads, called as main.cpp defines them.

#include "listed_overloads.h"
#include "string_pair.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <iomanip>
#include <ios>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using swap_tests::caseName;
using swap_tests::StringPair;

class StringSwap : public testing::TestWithParam<StringPair> {};

TEST_P(StringSwap, EachTakesTheOthersValue)
{
    SCOPED_TRACE("mySwap(std::string&, std::string&)");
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

    {
        SCOPED_TRACE("mySwap(std::string&, std::string&)");
        mySwap(s1, s1);
        mySwap(s2, s2);
        EXPECT_EQ(s1, "self");
        EXPECT_EQ(s2, std::string(500, 's'));
    }
    {
        SCOPED_TRACE("mySwap(int&, int&)");
        mySwap(i1, i1);
        EXPECT_EQ(i1, -7);
    }
    {
        SCOPED_TRACE("mySwap(double&, double&)");
        mySwap(d1, d1);
        EXPECT_EQ(d1, 1.999);
    }
    {
        SCOPED_TRACE("mySwap(char&, char&)");
        mySwap(c1, c1);
        EXPECT_EQ(c1, 'c');
    }
    {
        SCOPED_TRACE("mySwap(bool&, bool&)");
        mySwap(b1, b1);
        EXPECT_TRUE(b1);
    }
}

TEST(IntSwap, Extremes)
{
    SCOPED_TRACE("mySwap(int&, int&)");
    const std::vector<int> values = {
        std::numeric_limits<int>::min(), -1, 0, 1, std::numeric_limits<int>::max()};
    for (int first : values) {
        for (int second : values) {
            int a = first;
            int b = second;
            mySwap(a, b);
            // The first pair that fails is shown, not each of the rest.
            ASSERT_EQ(std::make_pair(a, b), std::make_pair(second, first))
                << first << " and " << second;
        }
    }
}

TEST(CharSwap, EveryByteValue)
{
    SCOPED_TRACE("mySwap(char&, char&)");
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

// The doubles are set and read through their bytes alone: on x87 a loaded
// double, even a lone bit-cast one, quiets a signalling NaN. A pair is copied
// as one object, which compilers copy as memory, by the builtin behind
// std::bit_cast, which checks both sizes and is no libc call to flag.

// Two doubles to exchange, as the caller's variables, and the 64 bits that
// each holds.
struct DoublePair {
    double a;
    double b;
};
struct BitsPair {
    std::uint64_t a;
    std::uint64_t b;
};

// The two doubles that hold bits.
DoublePair doublesOf(BitsPair bits)
{
    return __builtin_bit_cast(DoublePair, bits);
}

// The bits that the two doubles hold.
BitsPair bitsOf(const DoublePair& doubles)
{
    return __builtin_bit_cast(BitsPair, doubles);
}

// Whether doubles pass through the x87 unit, as on Debian's i386: the
// compiler says so with FLT_EVAL_METHOD 2, whatever the processor.
constexpr bool doublesInX87 = FLT_EVAL_METHOD == 2;

// A double's exponent, all ones for infinities and NaNs; the top bit of its
// fraction, set in a quiet NaN; and its whole fraction.
constexpr std::uint64_t exponentBits = 0x7FF0000000000000U;
constexpr std::uint64_t quietBit = 0x0008000000000000U;
constexpr std::uint64_t fractionBits = 0x000FFFFFFFFFFFFFU;

// Whether bits are a signalling NaN's: a NaN whose quiet bit is clear.
constexpr bool isSignallingNaN(std::uint64_t bits)
{
    return (bits & exponentBits) == exponentBits && (bits & quietBit) == 0 &&
           (bits & fractionBits) != 0;
}

// Whether a double that held before holds after once exchanged: the same
// bits, but that an x87 load may set a signalling NaN's quiet bit, and
// nothing else.
testing::AssertionResult keptItsBits(std::uint64_t before, std::uint64_t after)
{
    if (after == before ||
        (doublesInX87 && isSignallingNaN(before) && after == (before | quietBit))) {
        return testing::AssertionSuccess();
    }
    std::ostringstream text;
    text << std::hex << std::setfill('0') << "0x" << std::setw(16) << before << " came back as 0x"
         << std::setw(16) << after;
    return testing::AssertionFailure() << text.str();
}

TEST(DoubleSwap, BitForBit)
{
    SCOPED_TRACE("mySwap(double&, double&)");
    const std::vector<std::uint64_t> patterns = {
        0x0000000000000000U,  // +0
        0x8000000000000000U,  // -0
        0x7FF0000000000000U,  // +infinity
        0xFFF0000000000000U,  // -infinity
        0x7FF8000000000000U,  // the usual quiet NaN
        0x7FF8000000012345U,  // a quiet NaN with a payload
        0xFFFDEADBEEF00001U,  // a negative quiet NaN with a payload
        0x7FF0000000000001U,  // a signalling NaN
        0xFFF7FFFFFFFFFFFFU,  // a negative signalling NaN, every payload bit set
        0x0000000000000001U,  // the smallest subnormal
        0x7FEFFFFFFFFFFFFFU,  // the largest finite value
        0x3FFFFBE76C8B4396U,  // 1.999, a value of the program
        0xC007FDF3B645A1CBU,  // -2.999, and a negative one
    };
    for (std::uint64_t first : patterns) {
        for (std::uint64_t second : patterns) {
            DoublePair pair = doublesOf({first, second});
            mySwap(pair.a, pair.b);
            const BitsPair after = bitsOf(pair);
            // The first pair that fails is shown, not each of the rest.
            ASSERT_TRUE(keptItsBits(second, after.a)) << "in a, from b";
            ASSERT_TRUE(keptItsBits(first, after.b)) << "in b, from a";
        }
    }
}

TEST(BoolSwap, BothWays)
{
    SCOPED_TRACE("mySwap(bool&, bool&)");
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
    SCOPED_TRACE("mySwap(bool&, bool&)");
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
