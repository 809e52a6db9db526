// One snippet for each flag of cmake/Warnings.cmake, each a fault that flag
// is there to catch. tests/warnings/check_warnings.cmake compiles this file
// once with the list of the compiler in use, and requires every diagnostic
// named below to be reported (or, after "no", not to be), so that a flag
// dropped from the list, or one that stops working, fails the test.
//
// Each line "// expect COMPILER FLAG: [no] DIAGNOSTIC" ties a flag of the
// list to the diagnostic the snippet under it makes. Every flag of the list
// needs one such line, and every line's flag must be in the list.

#include <cstdio>
#include <string>

namespace fixture {

int narrowing_source();
short narrowed();
unsigned sign_changed(int value);
int shadowed(int value);
int old_cast(double value);
char* const_dropped(const char* text);
int null_dereferenced();
void promoted(float value);
const char* chosen_format();
void nonliteral_format(int value);
int useless_cast(int value);
int duplicated(int value);
int fell_through(int value);
int unused_things(int value, int unused);
int logical(int value);
void keep(std::string& text);
void refill(std::string& text, const std::string& from);
int marked_then_used();

// expect GNU -Wconversion: -Wconversion
// expect Clang -Weverything: -Wimplicit-int-conversion
short narrowed()
{
    return narrowing_source();
}

// expect GNU -Wsign-conversion: -Wsign-conversion
// expect Clang -Weverything: -Wsign-conversion
unsigned sign_changed(int value)
{
    return value;
}

// expect GNU -Wshadow: -Wshadow
// expect Clang -Weverything: -Wshadow
int shadowed(int value)
{
    int total = value;
    {
        int total = 2;
        value += total;
    }
    return total + value;
}

// expect GNU -Wold-style-cast: -Wold-style-cast
// expect Clang -Weverything: -Wold-style-cast
int old_cast(double value)
{
    return (int)value;
}

// expect GNU -Wcast-qual: -Wcast-qual
// expect Clang -Weverything: -Wcast-qual
char* const_dropped(const char* text)
{
    return (char*)text;
}

// At -O2, where the optimiser sees the null pointer reach the load.
// expect GNU -Wnull-dereference: -Wnull-dereference
int null_dereferenced()
{
    int* pointer = nullptr;
    return *pointer;
}

// A float passed through printf's ... is promoted to double. Not arithmetic
// with a double, where g++ 14 and later on i386, reckoning in the x87's
// wider precision anyway, no longer warn.
// expect GNU -Wdouble-promotion: -Wdouble-promotion
// expect Clang -Weverything: -Wdouble-promotion
void promoted(float value)
{
    std::printf("%f\n", value);
}

// -Wall's -Wformat checks literal formats only. Not a parameter, which
// newer clangs would rather see given a format attribute.
// expect GNU -Wformat=2: -Wformat-nonliteral
// expect Clang -Weverything: -Wformat-nonliteral
void nonliteral_format(int value)
{
    std::printf(chosen_format(), value);
}

// A value cast to the type it has; not a variable, whose cast g++ 13 and
// later take for a copy.
// expect GNU -Wuseless-cast: -Wuseless-cast
int useless_cast(int value)
{
    return static_cast<int>(value * 2);
}

// expect GNU -Wduplicated-cond: -Wduplicated-cond
// expect GNU -Wduplicated-branches: -Wduplicated-branches
int duplicated(int value)
{
    int result = 0;
    if (value == 1) {
        result = 1;
    } else if (value == 1) {
        result = 2;
    }
    if (value > 2) {
        result += 3;
    } else {
        result += 3;
    }
    return result;
}

// expect GNU -Wlogical-op: -Wlogical-op
int logical(int value)
{
    return value < 0 && value < 0;
}

// -Wextra's own fallthrough warning, named again in the list for clarity.
// expect GNU -Wimplicit-fallthrough: -Wimplicit-fallthrough
// expect Clang -Weverything: -Wimplicit-fallthrough
int fell_through(int value)
{
    int result = 0;
    switch (value) {
        case 1:
            result = 1;
        case 2:
            result += 2;
            break;
        default:
            break;
    }
    return result;
}

// expect GNU -Wall: -Wunused-variable
// expect GNU -Wextra: -Wunused-parameter
// expect Clang -Weverything: -Wunused-parameter
int unused_things(int value, int unused)
{
    int never_read = 0;
    return value;
}

// expect GNU -Wnon-virtual-dtor: -Wnon-virtual-dtor
// expect Clang -Weverything: -Wnon-virtual-dtor
// The derived class hides one of two overloads, which only the stricter
// level of g++ 13's -Woverloaded-virtual reports, not -Wall's.
// expect GNU -Woverloaded-virtual: -Woverloaded-virtual
class Base {
public:
    virtual int take(int value);
    virtual int take(double value);
    ~Base();
};

class Derived : public Base {
public:
    int take(int value) override;
};

// expect GNU -Wpedantic: -Wpedantic
// expect Clang -Weverything: -Wzero-length-array
struct Empty {
    int nothing[0];
};

// What the clang list turns off stays off.
// expect Clang -Wno-c++98-compat: no -Wc++98-compat
// expect Clang -Wno-c++98-compat-pedantic: no -Wc++98-compat-pedantic
// expect Clang -Wno-padded: no -Wpadded
// expect Clang -Wno-global-constructors: no -Wglobal-constructors
struct Padded {
    char letter;
    long long number;
};
static_assert(sizeof(Padded) > sizeof(long long), "laid out, and so padded");
const int from_a_call = narrowing_source();

// An assigned reference parameter, used again: clang 23's lifetime analysis
// calls it invalid.
// expect Clang -Wno-lifetime-safety-invalidation: no -Wlifetime-safety-invalidation
void refill(std::string& text, const std::string& from)
{
    text = from;
    keep(text);
}

// A variable marked unused that is used, as SCOPED_TRACE's object is.
// expect Clang -Wno-used-but-marked-unused: no -Wused-but-marked-unused
int marked_then_used()
{
    __attribute__((unused)) const int marked = narrowing_source();
    return marked;
}

}  // namespace fixture

// A warning that this clang does not know.
// expect Clang -Wno-unknown-warning-option: no -Wunknown-warning-option
#ifdef __clang__
#pragma clang diagnostic ignored "-Wno-such-warning"
#endif

// expect GNU -Wmissing-declarations: -Wmissing-declarations
// expect Clang -Weverything: -Wmissing-prototypes
int undeclared()
{
    return 0;
}
