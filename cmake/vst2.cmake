# VST 2 headers: Debian's clean-room fst, seen through a folder of our own that adds the one
# header the VST3 wrapper wants when it replaces a VST 2 plug-in.
juce_set_vst2_sdk_path(${CMAKE_SOURCE_DIR}/formats/vst2/sdk)
