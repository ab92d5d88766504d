/*
 * Lint rule that visits every token and reports each block comment in its leading and trailing
 * trivia, one finding per comment.
 */
#include "rules/NoBlockComments.h"

#include "rules/EngineRules.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

template <class Report>
void forEachBlockComment(const Trivia& trivia, Report report) {
  // The index counts every trivia piece, not just comments. In leading trivia of newline, spaces
  // and a block comment, the comment is reported at index 2.
  std::uint32_t index = 0;
  for (auto piece : trivia) {
    if (piece.kind == TriviaKind::blockComment) report(index);
    ++index;
  }
}

}  // namespace

// Findings are anchored to the exact trivia piece, so two block comments before one token give two
// findings.
VisitAction NoBlockComments::visit(Token* token) {
  static constexpr std::string_view message = "replace this block comment with line comments";
  forEachBlockComment(token->leadingTrivia(),
                      [&](std::uint32_t index) { diagnose({std::string(message)}, token, FindingAnchor::leadingTrivia(index)); });
  forEachBlockComment(token->trailingTrivia(),
                      [&](std::uint32_t index) { diagnose({std::string(message)}, token, FindingAnchor::trailingTrivia(index)); });
  return VisitAction::visitChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NoBlockComments)
