# Warnings for our own sources only: the framework's headers are included as system headers so
# that their warnings don't drown ours, and the framework's own sources keep its defaults.
set(SORVANE_WARNINGS -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion)

function(sorvane_own_sources)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS
        "${SORVANE_WARNINGS};-isystem;${JUCE_MODULES_DIR}")
endfunction()
