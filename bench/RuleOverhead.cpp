// What the rule pipelines cost when every rule is off, next to a whole run, on one Swift file. Meant for
// callgrind, whose instruction counts are exact:
//   valgrind --tool=callgrind --callgrind-out-file=out tresslo_rule_overhead FILE
//   callgrind_annotate --inclusive=yes out | grep tresslo::bench
// formatRun / lintRun are the whole format and lint runs; formatPipeline / lintWalk the pipelines with a
// stand-in for each of the 43 rules, all off.

#include <fstream>
#include <iostream>
#include <sstream>

#include "api/FrontEnd.h"
#include "tresslo/SwiftLinter.h"
#include "tresslo/TextOutputStream.h"
#include "tresslo/TressloFormatter.h"
#include "bench/StandInRules.h"
#include "rules/RulePipelines.h"

namespace tresslo::bench {

[[gnu::noinline]] void formatRun(const Configuration& configuration, std::string_view source) {
  StringOutputStream output;
  TressloFormatter(configuration).format(source, output);
}

[[gnu::noinline]] void lintRun(const Configuration& configuration, std::string_view source) {
  SwiftLinter(configuration, [](const Finding&) {}).lint(source);
}

[[gnu::noinline]] void formatPipeline(Context& context, syntax::Tree& tree) {
  runFormatPipeline(context, tree, tree.root(), standInRules());
}

[[gnu::noinline]] void lintWalk(Context& context, syntax::Tree& tree) {
  runLintPipeline(context, tree, tree.root(), standInRules());
}

// With one rule on the walk does happen: the cost of visiting every node and dispatching to the one rule.
[[gnu::noinline]] void lintWalkOneRuleOn(Context& context, syntax::Tree& tree) {
  runLintPipeline(context, tree, tree.root(), standInRules());
}

}  // namespace tresslo::bench

int main(int argc, char** argv) {
  using namespace tresslo;
  if (argc != 2) {
    std::cerr << "usage: tresslo_rule_overhead FILE.swift\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  std::ostringstream contents;
  contents << file.rdbuf();
  if (!file) {
    std::cerr << "cannot read " << argv[1] << '\n';
    return 1;
  }
  const std::string source = contents.str();
  Configuration configuration;
  configuration.rules = bench::everyRuleOff();

  bench::formatRun(configuration, source);
  bench::lintRun(configuration, source);
  syntax::Tree tree = frontend::parse(source, {}, std::nullopt, {});
  Context context = frontend::makeContext(
      configuration, [](const Finding&) {}, tree, source, argv[1], Selection::infinite());
  bench::formatPipeline(context, tree);
  bench::lintWalk(context, tree);

  Configuration oneOn = configuration;
  oneOn.rules["NoBlockComments"] = true;
  Context oneOnContext = frontend::makeContext(oneOn, [](const Finding&) {}, tree, source, argv[1],
                                               Selection::infinite());
  bench::lintWalkOneRuleOn(oneOnContext, tree);
  return 0;
}
