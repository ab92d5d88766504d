#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "api/FrontEnd.h"
#include "rules/RulePipelines.h"
#include "rules/RuleSet.h"

namespace tresslo::testing {

// What one run of a pipeline gave: the tree's text afterwards and each finding as "Rule@line:column:
// message (note@line:column: message)".
struct RuleRun {
  std::string text;
  std::vector<std::string> findings;
};

inline std::string describe(const Finding& finding) {
  std::ostringstream text;
  text << finding.category->description();
  if (finding.location) text << '@' << finding.location->line << ':' << finding.location->column;
  text << ": " << finding.message.text;
  for (const auto& note : finding.notes) {
    text << " (note";
    if (note.location) text << '@' << note.location->line << ':' << note.location->column;
    text << ": " << note.message.text << ')';
  }
  return text.str();
}

enum class Pipeline { format, lint };

inline RuleRun runRulesWithConfiguration(Pipeline pipeline, std::string_view source, const RuleSet& rules,
                                         const Configuration& configuration,
                                         const Selection& selection = Selection::infinite(),
                                         bool withConsumer = true) {
  RuleRun run;
  FindingConsumer consumer;
  if (withConsumer) consumer = [&](const Finding& finding) { run.findings.push_back(describe(finding)); };
  syntax::Tree tree = frontend::parse(source, {}, std::nullopt, {});
  Context context = frontend::makeContext(configuration, consumer, tree, source, "t.swift", selection);
  if (pipeline == Pipeline::format) {
    run.text = runFormatPipeline(context, tree, tree.root(), rules)->text();
  } else {
    runLintPipeline(context, tree, tree.root(), rules);
    run.text = tree.root()->text();
  }
  return run;
}

inline RuleRun runRules(Pipeline pipeline, std::string_view source, const RuleSet& rules,
                        RuleEnablements enablements, const Selection& selection = Selection::infinite(),
                        bool withConsumer = true) {
  Configuration configuration;
  configuration.rules = std::move(enablements);
  return runRulesWithConfiguration(pipeline, source, rules, configuration, selection, withConsumer);
}

// Findings written without the rule's name, as the tables below give them, with it.
inline std::vector<std::string> named(std::string_view rule, const std::vector<std::string>& findings) {
  std::vector<std::string> result;
  for (const auto& finding : findings) result.push_back(std::string(rule) + "@" + finding);
  return result;
}

struct LintCase {
  std::string_view source;
  std::vector<std::string> expected;  // "line:column: message (note: ...)", the rule's name left out
};

// Runs one engine rule alone over each case's source and compares its findings; the source stays unchanged.
inline void expectFindings(std::string_view rule, const std::vector<LintCase>& cases) {
  for (const auto& c : cases) {
    auto run = runRules(Pipeline::lint, c.source, RuleSet::engine(), {{std::string(rule), true}});
    EXPECT_EQ(run.findings, named(rule, c.expected)) << c.source;
    EXPECT_EQ(run.text, c.source);
  }
}

struct RewriteCase {
  std::string_view source;
  std::string_view formatted;  // the tree's text after the rule, before printing; empty when nothing changes
  std::vector<std::string>
      findings;  // "line:column: message (note@line:column: message)", the rule's name left out
  // The lint pipeline's findings where they differ: it visits the original tree top-down, so nested findings
  // come in another order and quoted source is as written.
  std::optional<std::vector<std::string>> lintFindings = std::nullopt;
};

// Runs one engine rule alone over each case through both pipelines: format rewrites and reports each change,
// lint reports the same and leaves the source as it was.
// `base` gives the other options (its rule table is replaced by the one rule).
inline void expectRewrites(std::string_view rule, const std::vector<RewriteCase>& cases,
                           const Configuration& base = {}) {
  Configuration configuration = base;
  configuration.rules = {{std::string(rule), true}};
  for (const auto& c : cases) {
    auto format = runRulesWithConfiguration(Pipeline::format, c.source, RuleSet::engine(), configuration);
    EXPECT_EQ(format.text, c.formatted.empty() ? c.source : c.formatted) << c.source;
    EXPECT_EQ(format.findings, named(rule, c.findings)) << c.source;
    auto lint = runRulesWithConfiguration(Pipeline::lint, c.source, RuleSet::engine(), configuration);
    EXPECT_EQ(lint.text, c.source);
    EXPECT_EQ(lint.findings, named(rule, c.lintFindings.value_or(c.findings))) << "lint: " << c.source;
  }
}

}  // namespace tresslo::testing
