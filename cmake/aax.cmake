# AAX. Avid's SDK is not on these machines and no AAX host runs on Linux, so the AAX module is built
# here against formats/aax, a stand-in of our own for the SDK, and JUCE's own AAX wrapper, patched to
# build and run on Linux (juce-patches/aax-on-linux.diff). Where Avid's SDK is installed (Windows,
# macOS), -DSORVANE_AAX_SDK=<its folder> builds the module with it instead, as JUCE's CMake API does.
set(SORVANE_AAX_SDK "" CACHE PATH "Avid's AAX SDK; empty builds the AAX module against the stand-in in formats/aax")

if(SORVANE_AAX_SDK)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        message(FATAL_ERROR "Avid's AAX SDK builds for Windows and macOS only; on Linux leave SORVANE_AAX_SDK empty")
    endif()
    juce_set_aax_sdk_path(${SORVANE_AAX_SDK})
    set(SORVANE_AAX_FORMAT AAX)
    return()
endif()

add_subdirectory(${CMAKE_SOURCE_DIR}/formats/aax ${CMAKE_BINARY_DIR}/formats/aax)

# sorvane_add_aax_module(<shared code target>) makes <target>_AAX as JUCE makes its other format
# modules: the wrapper compiled with the plug-in's settings, linked with the shared code, in a bundle
# <product>.aaxplugin/Contents/<architecture>-linux/<product>.so beside the other formats' artefacts.
function(sorvane_add_aax_module shared_code)
    set(target ${shared_code}_AAX)
    get_target_property(product ${shared_code} JUCE_PRODUCT_NAME)
    set(bundle "${CMAKE_CURRENT_BINARY_DIR}/${shared_code}_artefacts/$<CONFIG>/AAX/${product}.aaxplugin")

    add_library(${target} MODULE
        ${CMAKE_BINARY_DIR}/juce-patched/juce_audio_plugin_client/juce_audio_plugin_client_AAX.cpp)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${shared_code},INCLUDE_DIRECTORIES>)
    target_link_libraries(${target} PRIVATE ${shared_code} SorvaneAaxStandIn)
    target_compile_definitions(${target} PRIVATE
        JucePlugin_Build_AAX=1
        JucePlugin_Build_AU=0
        JucePlugin_Build_AUv3=0
        JucePlugin_Build_LV2=0
        JucePlugin_Build_Standalone=0
        JucePlugin_Build_Unity=0
        JucePlugin_Build_VST=0
        JucePlugin_Build_VST3=0
        JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
        $<IF:$<CONFIG:Debug>,DEBUG=1 _DEBUG=1,NDEBUG=1 _NDEBUG=1>)
    target_compile_features(${target} PRIVATE cxx_std_17)
    # The wrapper writes four-character codes as multi-character literals ('Metr'), and silences the
    # warning under clang's name for it only.
    target_compile_options(${target} PRIVATE -Wno-multichar)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        OUTPUT_NAME ${product}
        POSITION_INDEPENDENT_CODE TRUE
        C_VISIBILITY_PRESET hidden
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN TRUE
        LIBRARY_OUTPUT_DIRECTORY "${bundle}/Contents/${CMAKE_SYSTEM_PROCESSOR}-linux"
        JUCE_PLUGIN_ARTEFACT_FILE "${bundle}")
    add_dependencies(${shared_code}_All ${target})
endfunction()
