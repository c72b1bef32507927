# The thread sanitizer build (SORVANE_THREAD_SANITIZER): clang compiles every target, JUCE's modules
# among them, with ThreadSanitizer, which reports memory that two threads touch without ordering. It
# builds only the tests in which the plug-in's code runs on several threads at once (see
# tests/CMakeLists.txt); scripts/tsan.sh builds and runs them.
if(NOT SORVANE_THREAD_SANITIZER)
    return()
endif()

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SORVANE_THREAD_SANITIZER needs clang: configure with CC=clang CXX=clang++")
endif()

if(SORVANE_SANITIZERS)
    message(FATAL_ERROR "ThreadSanitizer can't share a build with AddressSanitizer: choose one")
endif()

# Light optimisation keeps the build short and the reports readable; line tables name the lines.
add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1 -gline-tables-only)
add_link_options(-fsanitize=thread)

# Reports about the framework's code that are not faults of ours, for the tests to hand the sanitizer.
set(SORVANE_THREAD_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/sanitizer-threads.supp)
