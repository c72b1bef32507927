# The sanitizer build (SORVANE_SANITIZERS): clang compiles every target, JUCE's modules and the plug-in
# modules among them, with AddressSanitizer and UndefinedBehaviorSanitizer, and any undefined behaviour
# stops the program. Everything also carries libFuzzer's coverage hooks, so that the fuzz targets are
# guided through the code of the modules that they load as well as their own.
if(NOT SORVANE_SANITIZERS)
    return()
endif()

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SORVANE_SANITIZERS needs clang: configure with CC=clang CXX=clang++")
endif()

# Checks left out where they report no fault, each with its reason, are listed in sanitizer-ignorelist.txt.
# ccache 4.7 doesn't hash the list's content, so the build uses a copy whose name carries that hash.
set(ignorelist ${CMAKE_CURRENT_LIST_DIR}/sanitizer-ignorelist.txt)
file(SHA1 ${ignorelist} ignorelist_hash)
configure_file(${ignorelist} ${CMAKE_BINARY_DIR}/sanitizer-ignorelist-${ignorelist_hash}.txt COPYONLY)

set(SORVANE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    -fsanitize-ignorelist=${CMAKE_BINARY_DIR}/sanitizer-ignorelist-${ignorelist_hash}.txt)

# Light optimisation keeps the build short and the reports readable; line tables name the lines.
add_compile_options(${SORVANE_SANITIZER_FLAGS} -fsanitize=fuzzer-no-link -O1 -gline-tables-only)
add_link_options(${SORVANE_SANITIZER_FLAGS})

# Leaks of system libraries to leave out of LeakSanitizer's reports, for the tests to hand it.
set(SORVANE_LEAK_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/sanitizer-leaks.supp)
