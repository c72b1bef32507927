#pragma once

// Each registers its benchmarks with Google Benchmark; main calls them before running.
void registerGateBenchmarks();
void registerStateBenchmarks();
void registerEditorBenchmarks();
