# Included by the link tests, which compare demangled names.

# The file that lists main.cpp's overload set, in main's call order.
set(overload_list "${CMAKE_CURRENT_LIST_DIR}/../overloads.txt")
cmake_path(NORMAL_PATH overload_list)

# Sets var to the listed overloads, in main's call order.
function(read_overload_list var)
    file(STRINGS "${overload_list}" listed REGEX "^[^#]")
    set(${var} "${listed}" PARENT_SCOPE)
endfunction()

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
