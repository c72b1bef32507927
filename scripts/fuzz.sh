#!/usr/bin/env bash
# Runs one fuzz target for as long as asked, in the sanitizer build:
#
#   scripts/fuzz.sh <target> [seconds] [libFuzzer options...]
#
# with <target> one of ProcessorStateFuzzer, Vst3StateFuzzer, AaxChunkFuzzer, Vst2ChunkFuzzer (the saved state),
# NewsFileFuzzer or BannerPictureFuzzer (what the maker's server sends for the news banner), and 600
# seconds unless told. It starts from the committed corpus (tests/fuzz/corpus/<target>) and the inputs
# that earlier runs found (kept in the build tree). An input that makes it fail is written to the build tree's
# found/<target>/crashes/; once the fault is fixed it joins the committed corpus as a regression case.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

if [ $# -lt 1 ]; then
    echo "usage: scripts/fuzz.sh ProcessorStateFuzzer|Vst3StateFuzzer|AaxChunkFuzzer|Vst2ChunkFuzzer|NewsFileFuzzer|BannerPictureFuzzer" \
        "[seconds] [libFuzzer options...]" >&2
    exit 2
fi
target="$1"
case "$target" in
    ProcessorStateFuzzer | Vst3StateFuzzer | AaxChunkFuzzer | Vst2ChunkFuzzer | NewsFileFuzzer | BannerPictureFuzzer) ;;
    *) echo "scripts/fuzz.sh: no fuzz target $target" >&2; exit 2 ;;
esac
seconds="${2:-600}"
shift $(( $# < 2 ? $# : 2 ))

bash "$here/setup.sh"
configure_and_build_sanitizers

found="$sanitizer_build_dir/tests/fuzz/found/$target"
mkdir -p "$found/corpus" "$found/crashes"
export LSAN_OPTIONS="suppressions=$root/cmake/sanitizer-leaks.supp" UBSAN_OPTIONS=print_stacktrace=1
exec "$sanitizer_build_dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$found/crashes/" "$@" "$found/corpus" "$root/tests/fuzz/corpus/$target"
