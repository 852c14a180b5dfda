#include "bench/ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace bench {
namespace {

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Plain text, so that the ratio lines after the table start at the beginning of a line.
  CollectingReporter() : ConsoleReporter(OO_Tabular) {}

  std::map<std::string, double> cpuTimePerIteration;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      cpuTimePerIteration[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  int missing = 0;
  for (const RatioPair& p : pairs) {
    auto f = reporter.cpuTimePerIteration.find(p.feature);
    auto b = reporter.cpuTimePerIteration.find(p.baseline);
    if (f == reporter.cpuTimePerIteration.end() || b == reporter.cpuTimePerIteration.end() ||
        b->second <= 0) {
      std::printf("ratio %s n/a\n", p.name.c_str());
      ++missing;
      continue;
    }
    std::printf("ratio %s %.2f\n", p.name.c_str(), f->second / b->second);
  }
  std::fflush(stdout);
  return missing == 0 ? 0 : 1;
}

}  // namespace bench
