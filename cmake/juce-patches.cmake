# A few behaviours of Debian's JUCE 7.0.5 are mended at build time, each by one small unified diff in
# cmake/juce-patches/. The framework's own files are never edited: for a module we build a mirror in
# the build tree in which the files a diff touches, and the module's unity source, are copies, and
# everything else is a symbolic link to the original; the diffs are applied to the copies and the
# module's interface target is pointed at the mirror's unity source. A diff that no longer applies
# (a JUCE upgrade) stops the configure step, so that the patch is dropped or looked at again.

find_program(SORVANE_PATCH patch REQUIRED)

# sorvane_patch_juce_module(<module> SOURCES <unity source>... [TARGETS <interface target>...] DIFFS <diff>...)
# The unity sources are copied into the mirror, and the interface targets that compile one of them are
# pointed at the copy; a target of our own may compile a copy itself. The diffs name their files
# relative to the module's folder, with one leading component (a/, b/).
function(sorvane_patch_juce_module module)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;TARGETS;DIFFS")
    set(original "${JUCE_MODULES_DIR}/${module}")
    set(mirror "${CMAKE_BINARY_DIR}/juce-patched/${module}")
    set(scratch "${CMAKE_BINARY_DIR}/juce-patched/.scratch/${module}")

    set(copied ${arg_SOURCES})
    foreach(diff IN LISTS arg_DIFFS)
        file(STRINGS "${diff}" targets REGEX "^\\+\\+\\+ ")
        foreach(line IN LISTS targets)
            string(REGEX REPLACE "^\\+\\+\\+ [^/]+/([^\t ]+).*$" "\\1" path "${line}")
            list(APPEND copied "${path}")
        endforeach()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${diff}")
    endforeach()
    list(REMOVE_DUPLICATES copied)

    # Patch fresh copies in a scratch folder, then move into the mirror only what changed, so that a
    # second configure leaves the mirror's time stamps, and with them the build, alone.
    file(REMOVE_RECURSE "${scratch}")
    foreach(path IN LISTS copied)
        get_filename_component(folder "${scratch}/${path}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        # JUCE's files end their lines with CR LF; the diffs are kept with plain LF.
        file(READ "${original}/${path}" text)
        string(REPLACE "\r\n" "\n" text "${text}")
        file(WRITE "${scratch}/${path}" "${text}")
    endforeach()
    foreach(diff IN LISTS arg_DIFFS)
        execute_process(COMMAND "${SORVANE_PATCH}" --batch --forward --fuzz=0 --no-backup-if-mismatch
                                -p1 -d "${scratch}" -i "${diff}"
                        RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
        if(failed)
            message(FATAL_ERROR "${diff} does not apply to JUCE ${JUCE_VERSION}'s ${module}:\n${said}")
        endif()
    endforeach()

    # Every folder on the way to a copied file is a real folder in the mirror; its other entries
    # are links to the originals.
    set(real_folders ".")
    foreach(path IN LISTS copied)
        get_filename_component(folder "${path}" DIRECTORY)
        while(folder)
            list(APPEND real_folders "${folder}")
            get_filename_component(folder "${folder}" DIRECTORY)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES real_folders)

    # A mirror made by an earlier configure, with other diffs, may hold a link where a real folder or a
    # copy belongs now, or a copy where a link does: the link is removed before anything is written
    # there (writing through it would change the framework's own files), and the copy (or a real
    # folder of links and copies) is replaced by a link. Removing a link never touches what it names.
    foreach(folder IN LISTS real_folders)
        if(IS_SYMLINK "${mirror}/${folder}")
            file(REMOVE "${mirror}/${folder}")
        endif()
        file(MAKE_DIRECTORY "${mirror}/${folder}")
        file(GLOB entries RELATIVE "${original}/${folder}" "${original}/${folder}/*")
        foreach(entry IN LISTS entries)
            if(folder STREQUAL ".")
                set(path "${entry}")
            else()
                set(path "${folder}/${entry}")
            endif()
            if(path IN_LIST copied)
                if(IS_SYMLINK "${mirror}/${path}")
                    file(REMOVE "${mirror}/${path}")
                endif()
                file(COPY_FILE "${scratch}/${path}" "${mirror}/${path}" ONLY_IF_DIFFERENT)
            elseif(NOT path IN_LIST real_folders)
                if(NOT IS_SYMLINK "${mirror}/${path}")
                    file(REMOVE_RECURSE "${mirror}/${path}")
                    file(CREATE_LINK "${original}/${path}" "${mirror}/${path}" SYMBOLIC)
                endif()
            endif()
        endforeach()
    endforeach()
    file(REMOVE_RECURSE "${scratch}")

    foreach(target IN LISTS arg_TARGETS)
        get_target_property(sources ${target} INTERFACE_SOURCES)
        foreach(unity IN LISTS arg_SOURCES)
            list(TRANSFORM sources REPLACE "^${original}/${unity}$" "${mirror}/${unity}")
        endforeach()
        set_property(TARGET ${target} PROPERTY INTERFACE_SOURCES "${sources}")
    endforeach()
endfunction()

set(patches ${CMAKE_CURRENT_LIST_DIR}/juce-patches)
sorvane_patch_juce_module(juce_graphics SOURCES juce_graphics.cpp TARGETS juce_graphics DIFFS
    ${patches}/freetype-font-collections.diff
    ${patches}/gif-decoder-bounds.diff
    ${patches}/jpeg-fatal-errors.diff
    ${patches}/png-error-jump.diff
    ${patches}/png-data-cut-short.diff)
sorvane_patch_juce_module(juce_gui_basics SOURCES juce_gui_basics.cpp TARGETS juce_gui_basics DIFFS
    ${patches}/x11-window-colormap.diff)
sorvane_patch_juce_module(juce_gui_extra SOURCES juce_gui_extra.cpp TARGETS juce_gui_extra DIFFS
    ${patches}/webbrowser-child-exit.diff
    ${patches}/webbrowser-command-while-closing.diff)
# The AAX module built against our stand-in of Avid's SDK compiles the mirror's AAX wrapper itself
# (cmake/aax.cmake); with the real SDK, JUCE builds that module as it is.
if(SORVANE_AAX_SDK)
    sorvane_patch_juce_module(juce_audio_plugin_client
        SOURCES juce_audio_plugin_client_VST3.cpp TARGETS juce_audio_plugin_client_VST3 DIFFS
        ${patches}/vst3-state-bounds.diff)
else()
    sorvane_patch_juce_module(juce_audio_plugin_client
        SOURCES juce_audio_plugin_client_VST3.cpp juce_audio_plugin_client_AAX.cpp TARGETS juce_audio_plugin_client_VST3 DIFFS
        ${patches}/vst3-state-bounds.diff
        ${patches}/aax-on-linux.diff
        ${patches}/aax-parameter-hash.diff)
endif()
sorvane_patch_juce_module(juce_core SOURCES juce_core.cpp TARGETS juce_core DIFFS
    ${patches}/string-byte-order-mark-alone.diff
    ${patches}/xml-hex-reference-end.diff
    ${patches}/xml-instruction-before-text.diff
    ${patches}/xml-nesting-depth.diff
    ${patches}/curl-cancel-wakes-reader.diff)
