#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RuleTestSupport.h"
#include "rules/RuleSet.h"

namespace tresslo::testing {

// One row of a rewriting rule's table.
struct RewriteCase {
  std::string_view source;
  std::string_view formatted;         // the tree's text after the rule, before printing
  std::vector<std::string> findings;  // "line:column: message", the rule's name left out
  // The lint pipeline's findings where they differ from the format pipeline's.
  std::optional<std::vector<std::string>> lintFindings = std::nullopt;
};

inline std::vector<std::string> named(std::string_view rule, const std::vector<std::string>& findings) {
  std::vector<std::string> result;
  for (const auto& finding : findings) result.push_back(std::string(rule) + "@" + finding);
  return result;
}

// Runs one engine rule alone over each case, through both pipelines; lint leaves the text alone.
inline void expectRewrites(std::string_view rule, const std::vector<RewriteCase>& cases) {
  for (const auto& c : cases) {
    RuleEnablements on{{std::string(rule), true}};
    auto format = runRules(Pipeline::format, c.source, RuleSet::engine(), on);
    EXPECT_EQ(format.text, c.formatted) << c.source;
    EXPECT_EQ(format.findings, named(rule, c.findings)) << c.source;
    auto lint = runRules(Pipeline::lint, c.source, RuleSet::engine(), on);
    EXPECT_EQ(lint.text, c.source);
    EXPECT_EQ(lint.findings, named(rule, c.lintFindings.value_or(c.findings))) << "lint: " << c.source;
  }
}

}  // namespace tresslo::testing
