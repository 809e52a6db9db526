// Planted: a name only libstdc++ has, its std::string's inline namespace
// (libc++'s is std::__1). Against libc++ it does not compile.
#include <string>
int main()
{
    const std::__cxx11::string name = "libstdc++";
    return name.empty() ? 1 : 0;
}
