#include <gtest/gtest.h>

#include <string>

#include "FormatTestSupport.h"

namespace tresslo {
namespace {

// Shapes whose output changed when formatted again, each with the configuration that showed it. The
// configurations are JSON as a user writes them, so a row reads like the report that found it.
struct IdempotenceCase {
  const char* name;
  const char* configuration;
  const char* input;
};

// Every boolean option the other way round from its default, rules off.
constexpr const char* flipped1 =
    R"({"rules": {}, "lineLength": 1, "indentBlankLines": true, "indentConditionalCompilationBlocks": false,
        "indentSwitchCaseLabels": true, "lineBreakAroundMultilineExpressionChainComponents": true,
        "lineBreakBeforeControlFlowKeywords": true, "lineBreakBeforeEachArgument": true,
        "lineBreakBeforeEachGenericRequirement": true, "lineBreakBetweenDeclarationAttributes": true,
        "multiElementCollectionTrailingCommas": false, "prioritizeKeepingFunctionOutputTogether": true,
        "respectsExistingLineBreaks": false, "spacesAroundRangeFormationOperators": true})";

TEST(Idempotence, FormattingTheOutputAgainChangesNothing) {
  const IdempotenceCase cases[] = {
      {"an empty generic argument clause on an indented blank line", flipped1, "let t = A< >.self\n"},
      {"a postfix < before a semicolon and what looks like generic arguments", "{}",
       "var r: E {\n  return E<;ata>()\n}\n"},
  };
  for (const IdempotenceCase& row : cases) {
    SCOPED_TRACE(row.name);
    Configuration configuration = Configuration::fromJson(row.configuration);
    std::string once = formatted(row.input, configuration);
    EXPECT_EQ(formatted(once, configuration), once) << "input:\n" << row.input;
  }
}

}  // namespace
}  // namespace tresslo
