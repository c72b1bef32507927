#!/usr/bin/env bash
# Builds the plug-in modules (and the tests, tools and benchmarks beside them) and installs the VST3
# and VST 2 modules where Linux hosts look for them: ~/.vst3 and ~/.vst. The AAX module, which only
# our own host loads, stays in the build folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

bash "$here/setup.sh"
configure_and_build

mkdir -p "$HOME/.vst3" "$HOME/.vst"
rm -rf "$HOME/.vst3/Sorvane.vst3"
cp -R "$artefacts/VST3/Sorvane.vst3" "$HOME/.vst3/"
cp "$artefacts/VST/Sorvane.so" "$HOME/.vst/"
echo "Installed $HOME/.vst3/Sorvane.vst3 and $HOME/.vst/Sorvane.so"
echo "Built $artefacts/AAX/Sorvane.aaxplugin"

# A first listen without a DAW: the installed VST3 module gates a tone by a MIDI note pattern.
echo
mkdir -p "$build_dir/demo"
"$build_dir/tools/host/sorvane-host" demo "$HOME/.vst3/Sorvane.vst3" "$build_dir/demo/sorvane-demo.wav"
