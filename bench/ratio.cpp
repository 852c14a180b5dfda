#include "bench/ratio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {
namespace {

class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Plain text, so that the ratio lines after the table start at the beginning of a line.
  CollectingReporter() : ConsoleReporter(OO_Tabular) {}

  std::map<std::string, double> cpuTimePerIteration;
  std::map<std::string, double> medianCpuTime;  // of benchmarks run with repetitions

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        benchmark::BenchmarkName name = run.run_name;
        name.repetitions.clear();  // named as when run once
        medianCpuTime[name.str()] = run.GetAdjustedCPUTime();
      }
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      cpuTimePerIteration[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<RatioPair>& pairs) {
  // Repetitions of a feature and its baseline run interleaved, so that a busy spell of the
  // machine falls on both; a later flag on the command line still wins.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + (argc > 0 ? 1 : 0), interleave);
  argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  int missing = 0;
  // The CPU time of a benchmark, 0 for no name, none when it did not run.
  auto time = [&reporter](const std::string& name) -> std::optional<double> {
    if (name.empty()) return 0.0;
    if (auto median = reporter.medianCpuTime.find(name); median != reporter.medianCpuTime.end())
      return median->second;
    auto it = reporter.cpuTimePerIteration.find(name);
    if (it == reporter.cpuTimePerIteration.end()) return std::nullopt;
    return it->second;
  };
  for (const RatioPair& p : pairs) {
    const std::optional<double> f = time(p.feature), fl = time(p.featureLess);
    const std::optional<double> b = time(p.baseline), bl = time(p.baselineLess);
    if (!f || !fl || !b || !bl) {
      std::printf("ratio %s n/a\n", p.name.c_str());
      ++missing;
      continue;
    }
    // A short run on a busy machine can measure the baseline's difference at or below zero:
    // no ratio then, but nothing is missing.
    const double baseline = (*b - *bl) / p.baselineItems;
    if (baseline <= 0) {
      std::printf("ratio %s n/a (the baseline's difference is within noise)\n", p.name.c_str());
      continue;
    }
    std::printf("ratio %s %.2f\n", p.name.c_str(), (*f - *fl) / p.featureItems / baseline);
  }
  std::fflush(stdout);
  return missing == 0 ? 0 : 1;
}

}  // namespace bench
