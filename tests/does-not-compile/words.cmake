# The one reading of a line of the <name>.<compiler>.txt files beside this
# file: its words, in their order, where " ... " stands for anything between
# on that line of the diagnostic. Read by check_diagnostic.cmake, which holds
# the compiler to them, and by ../examples/check_readme.cmake, which holds
# the README's quotes to them.
#
#   include(.../tests/does-not-compile/words.cmake)
#   words_pattern(<var> <words>)

# Sets var to the regular expression that matches words within one line.
function(words_pattern var words)
    string(REGEX REPLACE "([][.*+?^$(){}|\\])" "\\\\\\1" pattern "${words}")
    string(REPLACE " \\.\\.\\. " "[^\n]*" pattern "${pattern}")
    set(${var} "${pattern}" PARENT_SCOPE)
endfunction()
