// The overload set, checked at compile time: main.cpp is included whole, so
// that all of its declarations are in sight. This object is compiled only,
// never linked; the tests link main.cpp's own object.

#include "main.cpp"  // NOLINT(bugprone-suspicious-include): built whole, by design

#include <string>
#include <type_traits>
#include <utility>

namespace {

// Stands for the result of a call that finds no overload.
struct NoOverload {};

// The result type of mySwap(A, B), or NoOverload where that call does not compile.
template <typename A, typename B, typename = void>
struct SwapResult {
    using type = NoOverload;
};

template <typename A, typename B>
struct SwapResult<A, B, std::void_t<decltype(mySwap(std::declval<A>(), std::declval<B>()))>> {
    using type = decltype(mySwap(std::declval<A>(), std::declval<B>()));
};

// Whether mySwap(A, B) finds an overload.
template <typename A, typename B>
constexpr bool swappable = !std::is_same_v<typename SwapResult<A, B>::type, NoOverload>;

// Whether a pair of T finds an overload whose call gives no value back.
template <typename T>
constexpr bool swapsInPlace = std::is_void_v<typename SwapResult<T&, T&>::type>;

// Each of the five pairs has its overload, and none of them returns a value.
static_assert(swapsInPlace<std::string>, "a pair of strings");
static_assert(swapsInPlace<int>, "a pair of ints");
static_assert(swapsInPlace<double>, "a pair of doubles");
static_assert(swapsInPlace<char>, "a pair of chars");
static_assert(swapsInPlace<bool>, "a pair of bools");

// A modifiable reference binds to its own type only, so no mixed pair finds
// an overload, not even one whose values would convert.
static_assert(!swappable<int&, double&>, "int with double");
static_assert(!swappable<double&, int&>, "double with int");
static_assert(!swappable<char&, int&>, "char with int");
static_assert(!swappable<bool&, int&>, "bool with int");
static_assert(!swappable<std::string&, char&>, "string with char");

// Nor does a pair of a type outside the set.
static_assert(!swappable<short&, short&>, "a pair of shorts");
static_assert(!swappable<float&, float&>, "a pair of floats");
static_assert(!swappable<long&, long&>, "a pair of longs");
static_assert(!swappable<unsigned char&, unsigned char&>, "a pair of unsigned chars");

// Nor anything the exchange could not change: constants and temporaries.
static_assert(!swappable<const std::string&, const std::string&>, "constant strings");
static_assert(!swappable<const int&, const int&>, "constant ints");
static_assert(!swappable<std::string, std::string>, "temporary strings");
static_assert(!swappable<int, int>, "temporary ints");
static_assert(!swappable<std::string&, decltype("one")>, "a string with a literal");

}  // namespace
