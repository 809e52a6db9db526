# Included by the link tests, which compare demangled names.

# Folds each standard library's spelling of std::string in the variable
# named var (libstdc++'s std::__cxx11::, libc++'s std::__1::, the template
# arguments) to std::string.
function(fold_string_spelling var)
    string(REGEX REPLACE "std::(__cxx11|__1)::" "std::" text "${${var}}")
    string(REGEX REPLACE
        "std::basic_string<char, std::char_traits<char>, std::allocator<char> ?>"
        "std::string" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()
