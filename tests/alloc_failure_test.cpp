// The string exchange when storage runs out. This executable replaces the
// global operator new so that a chosen allocation fails, and checks that
// each failure leaves mySwap with std::bad_alloc and both strings as they
// were.

#include "program.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Allocations counted since counting began, and the one that is to fail
// (0: none). Counting is off while the test framework itself runs.
bool counting = false;
std::size_t allocations = 0;
std::size_t failingAllocation = 0;

// Starts counting allocations; the one numbered failAt fails (0: none does).
void startCounting(std::size_t failAt)
{
    allocations = 0;
    failingAllocation = failAt;
    counting = true;
}

// Stops counting and says how many allocations were asked for.
std::size_t stopCounting()
{
    counting = false;
    return allocations;
}

// Gets storage from malloc, failing where the test asks.
void* allocate(std::size_t size)
{
    if (counting && ++allocations == failingAllocation) {
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
#ifdef __cpp_sized_deallocation
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*size*/) noexcept { std::free(p); }
#endif

namespace {

// Two strings to exchange, with a name for the test's output.
struct StringPair {
    const char* name;
    std::string a;
    std::string b;
};

// Names a case after its pair in the test's output.
std::string caseName(const testing::TestParamInfo<StringPair>& info)
{
    return info.param.name;
}

// Shows a case's string lengths when it fails.
void PrintTo(const StringPair& pair, std::ostream* os)
{
    *os << pair.name << " (" << pair.a.size() << " and " << pair.b.size() << " characters)";
}

class StringSwapOutOfStorage : public testing::TestWithParam<StringPair> {};

TEST_P(StringSwapOutOfStorage, EveryFailureKeepsBothValues)
{
    const StringPair& pair = GetParam();

    // A run that succeeds tells how many allocations there are to fail.
    std::string a = pair.a;
    std::string b = pair.b;
    startCounting(0);
    mySwap(a, b);
    const std::size_t needed = stopCounting();
    ASSERT_EQ(a, pair.b);
    ASSERT_EQ(b, pair.a);
    ASSERT_GE(needed, 1U) << "this case allocates nothing, so it proves nothing";

    for (std::size_t failAt = 1; failAt <= needed; ++failAt) {
        std::string x = pair.a;
        std::string y = pair.b;
        bool threw = false;
        startCounting(failAt);
        try {
            mySwap(x, y);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        stopCounting();
        EXPECT_TRUE(threw) << "allocation " << failAt << " of " << needed;
        EXPECT_EQ(x, pair.a) << "allocation " << failAt << " of " << needed;
        EXPECT_EQ(y, pair.b) << "allocation " << failAt << " of " << needed;
    }
}

// Long strings live on the heap, so copying them allocates. The first two
// cases reach each step that can allocate: when a is the longer string, its
// copy no longer fits in b's storage.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringSwapOutOfStorage,
    testing::Values(StringPair{"LongerFirst", std::string(400, 'a'), std::string(300, 'b')},
                    StringPair{"LongerSecond", std::string(300, 'a'), std::string(400, 'b')},
                    StringPair{"LongAndEmpty", std::string(400, 'a'), ""},
                    StringPair{"EmptyAndLong", "", std::string(400, 'b')}),
    caseName);

}  // namespace
