#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tresslo/RuleRegistry.h"
#include "tresslo/SwiftLinter.h"
#include "tresslo/TextOutputStream.h"
#include "tresslo/TressloFormatter.h"

namespace tresslo {
namespace {

// The real source file named by TRESSLO_FORMAT_BENCHMARK_FILE, repeated as often as the benchmark's argument
// says; nothing (and the benchmark skipped) without it.
std::optional<std::string> realSource(benchmark::State& state) {
  const char* path = std::getenv("TRESSLO_FORMAT_BENCHMARK_FILE");
  std::ifstream file(path ? path : "");
  if (!file) {
    state.SkipWithError("set TRESSLO_FORMAT_BENCHMARK_FILE to a Swift source file");
    return std::nullopt;
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  std::string source;
  for (std::int64_t copy = 0; copy < state.range(0); ++copy) source += contents.str() + "\n";
  return source;
}

// The whole format pipeline (parse, fold, rules, token stream, printer, safety check) on a real source file.
void formatRealFile(benchmark::State& state, const Configuration& configuration) {
  auto source = realSource(state);
  if (!source) return;
  TressloFormatter formatter{configuration};
  // A thread's first run faults in the buffers that later runs reuse; the loop measures a thread that formats
  // file after file, as the command-line tool's workers do.
  {
    StringOutputStream warmUp;
    formatter.format(std::string_view(*source), warmUp);
  }
  for (auto _ : state) {
    StringOutputStream output;
    formatter.format(std::string_view(*source), output);
    benchmark::DoNotOptimize(output.text().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(source->size()));
}

// With the default configuration, the file repeated 1, 10 and 100 times: the time per byte must stay flat.
void BM_FormatRealFile(benchmark::State& state) { formatRealFile(state, Configuration()); }
BENCHMARK(BM_FormatRealFile)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The same with every rule off: the default rules are to keep at least three quarters of this throughput.
void BM_FormatRealFileRulesOff(benchmark::State& state) {
  Configuration configuration;
  configuration.rules.clear();
  formatRealFile(state, configuration);
}
BENCHMARK(BM_FormatRealFileRulesOff)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole lint run (parse, fold, one walk for every rule, the printer's whitespace findings) on the same
// file with every rule on, findings counted and dropped: its throughput is to stay at least half of format's.
void BM_LintRealFileEveryRuleOn(benchmark::State& state) {
  auto source = realSource(state);
  if (!source) return;
  Configuration configuration;
  for (const auto& rule : RuleRegistry::rules) configuration.rules[std::string(rule.name)] = true;
  std::size_t findings = 0;
  SwiftLinter linter(configuration, [&findings](const Finding&) { ++findings; });
  linter.lint(*source);
  state.counters["findings"] = static_cast<double>(findings);  // of one run
  for (auto _ : state) linter.lint(*source);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(source->size()));
}
BENCHMARK(BM_LintRealFileEveryRuleOn)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Inputs that once took time quadratic in their size, at growing sizes: the fitted complexity must be O(N).
void formatGenerated(benchmark::State& state, const std::string& source) {
  TressloFormatter formatter{Configuration()};
  for (auto _ : state) {
    StringOutputStream output;
    formatter.format(std::string_view(source), output);
    benchmark::DoNotOptimize(output.text().data());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(source.size()));
}

// A run of line comments, which the token stream joins into one comment.
void BM_FormatLineCommentRun(benchmark::State& state) {
  std::string source;
  for (std::int64_t line = 0; line < state.range(0); ++line) source += "// a comment line\n";
  formatGenerated(state, source + "let x = 1\n");
}
BENCHMARK(BM_FormatLineCommentRun)
    ->RangeMultiplier(4)
    ->Range(5'000, 80'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// One member chain of many calls, a left-deep tree.
void BM_FormatMemberChain(benchmark::State& state) {
  std::string source = "let x = a";
  for (std::int64_t call = 0; call < state.range(0); ++call)
    source += ".f(" + std::to_string(call % 10) + ")";
  formatGenerated(state, source + "\n");
}
BENCHMARK(BM_FormatMemberChain)
    ->RangeMultiplier(4)
    ->Range(1'250, 20'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tresslo
