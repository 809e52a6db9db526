# Planted: the ci-gtest-source preset of CMakePresets.json without
# no-gtest-package and without the sources it names, so that the installed
# GoogleTest serves the tests, not its sources. Rewrites the file PRESETS
# names.
#
#   cmake -DPRESETS=<CMakePresets.json> -P plant.cmake

file(READ "${PRESETS}" presets)
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON name GET "${presets}" configurePresets ${index} name)
    if(name STREQUAL "ci-gtest-source")
        string(JSON parents LENGTH "${presets}" configurePresets ${index} inherits)
        math(EXPR last_parent "${parents} - 1")
        set(kept "")
        foreach(parent_index RANGE ${last_parent})
            string(JSON parent GET "${presets}" configurePresets ${index} inherits ${parent_index})
            if(NOT parent STREQUAL "no-gtest-package")
                list(APPEND kept "\"${parent}\"")
            endif()
        endforeach()
        list(JOIN kept ", " kept)
        string(JSON presets SET "${presets}" configurePresets ${index} inherits "[${kept}]")
        string(JSON presets REMOVE "${presets}" configurePresets ${index} cacheVariables)
        file(WRITE "${PRESETS}" "${presets}")
        return()
    endif()
endforeach()
message(FATAL_ERROR "${PRESETS} has no preset ci-gtest-source")
