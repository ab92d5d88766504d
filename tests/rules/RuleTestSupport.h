#pragma once

#include <gtest/gtest.h>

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
                        const Configuration& configuration, const Selection& selection = Selection::infinite(),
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

struct LintCase {
  std::string_view source;
  std::vector<std::string> expected;  // "line:column: message (note: ...)", the rule's name left out
};

// Runs one engine rule alone over each case's source and compares its findings; the source stays unchanged.
inline void expectFindings(std::string_view rule, const std::vector<LintCase>& cases) {
  for (const auto& c : cases) {
    auto run = runRules(Pipeline::lint, c.source, RuleSet::engine(), {{std::string(rule), true}});
    std::vector<std::string> expected;
    for (const auto& finding : c.expected) expected.push_back(std::string(rule) + "@" + finding);
    EXPECT_EQ(run.findings, expected) << c.source;
    EXPECT_EQ(run.text, c.source);
  }
}

struct RewriteCase {
  std::string_view source;
  std::string_view formatted;         // the text after the rule; empty when the rule changes nothing
  std::vector<std::string> expected;  // "line:column: message", the rule's name left out; lint's too
};

// Runs one engine rule alone over each case's source through the format pipeline, which must give the
// formatted text and the findings, and the lint pipeline, which must give the same findings and change
// nothing.
inline void expectRewrites(std::string_view rule, const std::vector<RewriteCase>& cases) {
  for (const auto& c : cases) {
    RuleEnablements enablements{{std::string(rule), true}};
    std::vector<std::string> expected;
    for (const auto& finding : c.expected) expected.push_back(std::string(rule) + "@" + finding);
    auto formatted = runRules(Pipeline::format, c.source, RuleSet::engine(), enablements);
    EXPECT_EQ(formatted.text, c.formatted.empty() ? c.source : c.formatted) << c.source;
    EXPECT_EQ(formatted.findings, expected) << c.source;
    auto linted = runRules(Pipeline::lint, c.source, RuleSet::engine(), enablements);
    EXPECT_EQ(linted.findings, expected) << "lint: " << c.source;
    EXPECT_EQ(linted.text, c.source);
  }
}

}  // namespace tresslo::testing
