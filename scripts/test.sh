#!/usr/bin/env bash
# Builds everything and runs every test. Exits non-zero when anything fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

bash "$here/setup.sh"
configure_and_build
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)"
