#!/usr/bin/env bash
# Builds everything and runs the benchmarks in full: every case five times, reported as mean,
# median and spread, then the gate's ratios against the bare recurrence and the targets. Arguments
# go to the benchmark program, e.g. --benchmark_filter=Gate/double/stereo/512.
# Exits non-zero when processBlock allocates after prepareToPlay.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

bash "$here/setup.sh"
configure_and_build
"$build_dir/bench/SorvaneBenchmarks" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
