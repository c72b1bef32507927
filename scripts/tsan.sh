#!/usr/bin/env bash
# Builds the tests in which the plug-in's code runs on several threads at once with ThreadSanitizer,
# in a tree of their own (JUCE included), and runs them: the audio thread beside automation, preset
# loading and the window's tick; the update check's thread beside the processor's deletion; the news
# jobs beside the window's closing. Exits non-zero when a test fails or the sanitizer reports a race.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

bash "$here/setup.sh"
configure_and_build_tsan
cd "$tsan_build_dir" && ctest --output-on-failure --parallel "$(nproc)"
