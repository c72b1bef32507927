# ccache keeps rebuilds of the JUCE modules short. JUCE's core expands __DATE__ and __TIME__, so
# ccache must be told to ignore them; the base directory lets clones in other folders share hits.
find_program(SORVANE_CCACHE ccache)
if(SORVANE_CCACHE)
    set(launcher ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=time_macros CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        ${SORVANE_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()
