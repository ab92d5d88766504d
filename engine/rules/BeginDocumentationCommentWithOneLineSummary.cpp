/*
 * Checks that a declaration's documentation summary is one sentence ended by a period. It reports
 * missing periods and extra sentences against the declaration.
 */
#include "rules/BeginDocumentationCommentWithOneLineSummary.h"

#include "rules/DocumentationComment.h"
#include "rules/EngineRules.h"
#include "rules/InlineCodeRemover.h"
#include "rules/SentenceSplitter.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

std::string_view trimmedOfWhitespace(std::string_view text) {
  static constexpr std::string_view whitespace = " \t\n\r\v\f";
  auto start = text.find_first_not_of(whitespace);
  // Empty or all-whitespace text trims to an empty view.
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(whitespace) - start + 1);
}

std::string inDoubleQuotes(std::string_view text) {
  std::string result = "\"";
  result += text;
  result += '"';
  return result;
}

}  // namespace

VisitAction BeginDocumentationCommentWithOneLineSummary::check(Node* declaration, bool isType) {
  // Types let the walk reach their members; for any other declaration the walk stops there.
  auto action = isType ? VisitAction::visitChildren : VisitAction::skipChildren;
  auto comment = DocumentationComment::extractedFrom(*declaration);
  // A declaration with no comment, or whose comment does not open with a paragraph, is not
  // reported.
  if (!comment || !comment->briefSummary) return action;
  // Periods inside code (`a.b`) are not the text's own.
  auto summary = InlineCodeRemover().visit(*comment->briefSummary);
  std::string plainText = summary ? summary->plainText() : std::string();
  std::string_view text = trimmedOfWhitespace(plainText);
  SentenceSplit split = splitSentences(text);
  auto reportMissingPeriod = [&](std::string_view unterminated) {
    diagnose({"terminate this sentence with a period: " + inDoubleQuotes(unterminated)}, declaration);
  };
  // When the splitter finds no sentence, the whole summary is quoted as unterminated.
  if (split.sentences.empty()) {
    reportMissingPeriod(text);
  } else if (split.sentences.size() > 1) {
    diagnose({"add a blank comment line after this sentence: " + inDoubleQuotes(split.sentences.front())},
             declaration);
    if (!split.trailingText.empty()) reportMissingPeriod(split.trailingText);
  }
  return action;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(BeginDocumentationCommentWithOneLineSummary)
