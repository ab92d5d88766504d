// The cost of one preview, as the user pays it when pressing an entry's information button.

#include <benchmark/benchmark.h>

#include "model/Config.h"
#include "model/Format.h"

namespace {

void BM_OptionPreview(benchmark::State& state) {
  const auto key = vexlo::allConfigKeys[static_cast<std::size_t>(state.range(0))];
  auto entries = vexlo::Config::defaultEntries();
  state.SetLabel(std::string(vexlo::rawValue(key)));
  for (auto _ : state) benchmark::DoNotOptimize(vexlo::Format::optionPreview(key, *entries.at(key)));
}

void BM_RulePreview(benchmark::State& state) {
  const auto key = vexlo::allRuleKeys[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(vexlo::rawValue(key)));
  for (auto _ : state) benchmark::DoNotOptimize(vexlo::Format::rulePreview(key, true));
}

}  // namespace

BENCHMARK(BM_OptionPreview)->DenseRange(0, static_cast<int>(vexlo::allConfigKeys.size()) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RulePreview)->DenseRange(0, static_cast<int>(vexlo::allRuleKeys.size()) - 1)->Unit(benchmark::kMillisecond);
