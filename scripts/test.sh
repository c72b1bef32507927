#!/usr/bin/env bash
# Builds everything and runs every test; then builds the tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer, beside the fuzz targets, and runs them too; then the tests of code on
# several threads once more with ThreadSanitizer. Exits non-zero when anything fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

bash "$here/setup.sh"
configure_and_build
failed=0
(cd "$build_dir" && ctest --output-on-failure --parallel "$(nproc)") || failed=1

echo
echo "With AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets (about 30 s each):"
configure_and_build_sanitizers
(cd "$sanitizer_build_dir" && ctest --output-on-failure --parallel "$(nproc)") || failed=1

echo
echo "With ThreadSanitizer, the tests of code on several threads:"
configure_and_build_tsan
(cd "$tsan_build_dir" && ctest --output-on-failure --parallel "$(nproc)") || failed=1
exit "$failed"
