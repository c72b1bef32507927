#!/usr/bin/env bash
# Soaks the plug-in for several minutes; CI doesn't run this. First the editor: the built VST3
# module in JUCE's host under Xvfb, its window opened and closed 1000 times while audio plays and
# the news arrive late or never. Then the processor: 10,000 made and deleted on 32 threads while
# the update server answers late, slowly, halfway or never. Each fails on a crash, a minute without
# progress, or memory (its own, and the X server's for the editor) that grows by more than 5 % after
# its first 100 cycles.
#
# Usage: scripts/soak.sh [editor cycles [processor cycles [processor threads]]], or the same through
# SORVANE_SOAK_EDITOR_CYCLES, SORVANE_SOAK_PROCESSOR_CYCLES and SORVANE_SOAK_THREADS; for a quick
# try, e.g. scripts/soak.sh 50 500.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

editor_cycles="${1:-${SORVANE_SOAK_EDITOR_CYCLES:-1000}}"
processor_cycles="${2:-${SORVANE_SOAK_PROCESSOR_CYCLES:-10000}}"
threads="${3:-${SORVANE_SOAK_THREADS:-32}}"

bash "$here/setup.sh"
configure_and_build

# Each soak serves the build's server port itself, in a network namespace of its own.
own_loopback="$root/tests/own-loopback.sh"
failed=0
"$own_loopback" "$build_dir/tests/soak/SorvaneEditorSoak" "$editor_cycles" || failed=1
echo
"$own_loopback" "$build_dir/tests/soak/SorvaneProcessorSoak" "$processor_cycles" "$threads" || failed=1
exit "$failed"
