// Benchmark programs measure a feature against a plain baseline in the same run and print
// "ratio <name> <feature/baseline>" per pair, so runs can be compared by eye or by script.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bench {

struct RatioPair {
  std::string name;       // printed name, e.g. "frame_loop"
  std::string feature;    // benchmark name of the measured feature
  std::string baseline;   // benchmark name of the plain baseline
  // For a cost per item: the ratio is (feature - featureLess) / featureItems over
  // (baseline - baselineLess) / baselineItems; an empty name subtracts nothing.
  std::string featureLess = {};
  std::string baselineLess = {};
  double featureItems = 1;
  double baselineItems = 1;
};

// Runs every registered benchmark (command-line flags apply), then prints the ratios. A
// benchmark run with repetitions counts by the median of its repetitions; repetitions of all
// the program's benchmarks run interleaved.
// Returns the process exit code: 1 when a ratio lacks one of its measurements (a baseline
// difference at or below zero prints n/a but counts as measured).
int RunWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs);

}  // namespace bench
