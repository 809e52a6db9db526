// The overload set, checked at compile time: main.cpp as the compiler sees
// it, included whole with its main renamed, against the set that
// tests/overloads.txt lists (listed_pair_types.h). Whatever way main.cpp
// declares its overloads (declarations or definitions, std:: written out or
// brought in by a using), the checks see what its own compile sees. This
// object is compiled only, never linked.

// The forms main may take, declared under the new name, so that the renamed
// definition has the declaration a function of its kind is held to.
int swap_overloads_checked_main();
int swap_overloads_checked_main(int argc, char** argv);
int swap_overloads_checked_main(int argc, char** argv, char** envp);

// main.cpp is a source file: a using-directive in it is its own, not a
// header's that leaks into its includers.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wheader-hygiene"
#endif
#define main swap_overloads_checked_main
#include "main.cpp"  // NOLINT(bugprone-suspicious-include): the program itself is checked
#undef main
#ifdef __clang__
#pragma clang diagnostic pop
#endif

#include "listed_pair_types.h"

#include <string>
#include <type_traits>
#include <utility>

namespace {

using swap_tests::ListedPairTypes;
using swap_tests::TypeList;

// The call mySwap(A, B), where one compiles.
template <typename A, typename B>
using SwapCall = decltype(mySwap(std::declval<A>(), std::declval<B>()));

// Whether mySwap(A, B) finds an overload.
template <typename A, typename B, typename = void>
constexpr bool swappable = false;
template <typename A, typename B>
constexpr bool swappable<A, B, std::void_t<SwapCall<A, B>>> = true;

// Whether a pair of T finds an overload whose call gives no value back.
template <typename T, typename = void>
constexpr bool swapsInPlace = false;
template <typename T>
constexpr bool swapsInPlace<T, std::void_t<SwapCall<T&, T&>>> = std::is_void_v<SwapCall<T&, T&>>;

// Whether the list holds T.
template <typename T, typename List>
constexpr bool isListed = false;
template <typename T, typename... Types>
constexpr bool isListed<T, TypeList<Types...>> = (std::is_same_v<T, Types> || ...);

// Checks one listed pair type; where it fails, the compiler's note names it.
template <typename T>
constexpr bool listedPairSwapsInPlace()
{
    static_assert(swapsInPlace<T>,
                  "tests/overloads.txt lists mySwap(T&, T&) for this T, which main.cpp does not "
                  "declare, returning nothing: the overload set changed");
    return true;
}

// Checks each listed pair type.
template <typename... Types>
constexpr bool eachSwapsInPlace(TypeList<Types...> /*list*/)
{
    return (listedPairSwapsInPlace<Types>() && ...);
}

// Each listed pair has its overload, and none of them returns a value.
static_assert(eachSwapsInPlace(ListedPairTypes{}), "the listed overloads");

// Checks one type that the list may leave out; where it fails, the
// compiler's note names it.
template <typename T>
constexpr bool unlistedPairFindsNone()
{
    static_assert(isListed<T, ListedPairTypes> || !swappable<T&, T&>,
                  "a pair of this T finds an overload that tests/overloads.txt does not list: "
                  "the overload set changed, and that file lists it");
    return true;
}

// Checks each of the types.
template <typename... Types>
constexpr bool eachUnlistedFindsNone(TypeList<Types...> /*list*/)
{
    return (unlistedPairFindsNone<Types>() && ...);
}

// Nor does a pair of a type outside the set: the ones below, unless listed.
static_assert(eachUnlistedFindsNone(
                  TypeList<short, float, long, long long, unsigned char, unsigned, long double>{}),
              "types outside the set");

// A modifiable reference binds to its own type only, so no mixed pair finds
// an overload, not even one whose values would convert.
static_assert(!swappable<int&, double&>, "int with double");
static_assert(!swappable<double&, int&>, "double with int");
static_assert(!swappable<char&, int&>, "char with int");
static_assert(!swappable<bool&, int&>, "bool with int");
static_assert(!swappable<std::string&, char&>, "string with char");

// Nor anything the exchange could not change: constants and temporaries.
static_assert(!swappable<const std::string&, const std::string&>, "constant strings");
static_assert(!swappable<const int&, const int&>, "constant ints");
static_assert(!swappable<std::string, std::string>, "temporary strings");
static_assert(!swappable<int, int>, "temporary ints");
static_assert(!swappable<std::string&, decltype("one")>, "a string with a literal");

}  // namespace
