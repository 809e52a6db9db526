// The string exchange when storage runs out. This executable replaces the
// global operator new so that a chosen allocation fails, and checks that
// each failure leaves mySwap as std::bad_alloc with both strings as they
// were.

#include "listed_overloads.h"
#include "string_pair.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): operator
// new has no way to its state but globals.

// Whether allocations are being counted, how many have been, and which one
// is to fail (0: none).
bool counting = false;
std::size_t allocations = 0;
std::size_t failingAllocation = 0;

// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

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

// NOLINTBEGIN(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory):
// malloc and free are all that operator new and delete have to build on.

// Gets storage from malloc, failing where the test asks.
void* allocate(std::size_t size)
{
    if (counting && ++allocations == failingAllocation) {
        throw std::bad_alloc();
    }
    if (void* storage = std::malloc(size == 0 ? 1 : size)) {
        return storage;
    }
    throw std::bad_alloc();
}

// The same, as the nothrow forms ask: a null pointer in place of the
// exception.
void* allocateOrNull(std::size_t size) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

// Every form of new that pairs with the deletes below is replaced too, so
// that no storage from another allocator reaches their free: the standard
// library takes some buffers, such as std::stable_sort's, through the
// nothrow forms.
void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return allocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept
{
    return allocateOrNull(size);
}
void operator delete(void* storage) noexcept
{
    std::free(storage);
}
void operator delete[](void* storage) noexcept
{
    std::free(storage);
}
void operator delete(void* storage, const std::nothrow_t& /*tag*/) noexcept
{
    std::free(storage);
}
void operator delete[](void* storage, const std::nothrow_t& /*tag*/) noexcept
{
    std::free(storage);
}
// The sized forms too, even where this file's compiler would not call them
// (clang++ before 19): GoogleTest, built by another compiler, may. <new>
// declares them only where the compiler calls them.
#ifndef __cpp_sized_deallocation
void operator delete(void* storage, std::size_t size) noexcept;
void operator delete[](void* storage, std::size_t size) noexcept;
#endif
void operator delete(void* storage, std::size_t /*size*/) noexcept
{
    std::free(storage);
}
void operator delete[](void* storage, std::size_t /*size*/) noexcept
{
    std::free(storage);
}

// NOLINTEND(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)

namespace {

using swap_tests::caseName;
using swap_tests::StringPair;

// How many allocations an exchange of the pair that succeeds asks for.
std::size_t allocationsToSwap(const StringPair& pair)
{
    std::string a = pair.a;
    std::string b = pair.b;
    startCounting(0);
    mySwap(a, b);
    const std::size_t needed = stopCounting();
    EXPECT_EQ(a, pair.b);
    EXPECT_EQ(b, pair.a);
    return needed;
}

// Whether mySwap on a copy of the pair leaves as std::bad_alloc when the
// allocation numbered failAt fails; the copy is left in a and b.
bool swapFailsAt(const StringPair& pair, std::size_t failAt, std::string& a, std::string& b)
{
    a = pair.a;
    b = pair.b;
    bool threw = false;
    startCounting(failAt);
    try {
        mySwap(a, b);
    } catch (const std::bad_alloc&) {
        threw = true;
    }
    stopCounting();
    return threw;
}

// The nothrow forms count like the others, fail where asked with a null
// pointer, and hand out storage that the replaced delete frees. Were they
// not replaced, AddressSanitizer would serve them itself, and the sanitize
// build fails here on the mismatch, whether or not the standard library
// happens to take a nothrow buffer.
TEST(NothrowNew, GoesThroughTheReplacedPair)
{
    constexpr std::size_t size = 64;
    startCounting(1);
    void* refused = ::operator new(size, std::nothrow);
    void* refusedArray = ::operator new[](size, std::nothrow);
    const std::size_t countedRefusals = stopCounting();
    startCounting(0);
    void* storage = ::operator new(size, std::nothrow);
    void* storageArray = ::operator new[](size, std::nothrow);
    const std::size_t counted = stopCounting();

    EXPECT_EQ(refused, nullptr);
    EXPECT_NE(refusedArray, nullptr) << "only the first allocation was to fail";
    EXPECT_EQ(countedRefusals, 2U);
    EXPECT_NE(storage, nullptr);
    EXPECT_NE(storageArray, nullptr);
    EXPECT_EQ(counted, 2U);
    ::operator delete[](refusedArray);
    ::operator delete(storage);
    ::operator delete[](storageArray);
}

class StringSwapOutOfStorage : public testing::TestWithParam<StringPair> {};

TEST_P(StringSwapOutOfStorage, EveryFailureKeepsBothValues)
{
    SCOPED_TRACE("mySwap(std::string&, std::string&)");
    const StringPair& pair = GetParam();
    const std::size_t needed = allocationsToSwap(pair);
    if (needed == 0) {
        GTEST_SKIP() << "this exchange allocates nothing (a member swap, std::swap or moves), "
                        "so running out of storage cannot reach it";
    }

    for (std::size_t failAt = 1; failAt <= needed; ++failAt) {
        std::string a;
        std::string b;
        EXPECT_TRUE(swapFailsAt(pair, failAt, a, b)) << "allocation " << failAt;
        EXPECT_EQ(a, pair.a) << "allocation " << failAt;
        EXPECT_EQ(b, pair.b) << "allocation " << failAt;
    }
}

// Long strings live on the heap, so copying one allocates. Where a is the
// longer, its copy does not fit in b's storage, so copying it back into b
// would allocate too; where b is the longer, a must grow to take it.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    StringSwapOutOfStorage,
    testing::Values(StringPair{"LongerFirst", std::string(400, 'a'), std::string(300, 'b')},
                    StringPair{"LongerSecond", std::string(300, 'a'), std::string(400, 'b')},
                    StringPair{"LongAndEmpty", std::string(400, 'a'), ""},
                    StringPair{"EmptyAndLong", "", std::string(400, 'b')}),
    caseName);

}  // namespace
