/*
 * Recognizes the printer's ignore directives in comment trivia and in front of a node, and offers
 * a quick search that rules out any directive in a whole text.
 */
#include "core/IgnoreDirectives.h"

#include <string.h>

#include <string_view>

namespace tresslo {

namespace {

std::string_view trimmed(std::string_view text) {
  auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // Keeps the span from the first to the last byte that is not a space or tab; "  x \t" gives "x",
  // and all blanks give empty.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool hasFormatterIgnoreDirective(syntax::Trivia trivia, bool wholeFile) {
  const std::string_view directive = wholeFile ? "tresslo-ignore-file" : "tresslo-ignore";
  for (syntax::TriviaPiece piece : trivia) {
    std::string_view text = piece.text;
    if (piece.kind == syntax::TriviaKind::lineComment) {
      text.remove_prefix(2);
    } else if (piece.kind == syntax::TriviaKind::blockComment && text.size() >= 4) {
      text = text.substr(2, text.size() - 4);
    } else {
      continue;
    }
    if (trimmed(text) == directive) return true;
  }
  return false;
}

bool mayHoldIgnoreDirective(std::string_view text) {
  // The library's substring search skips ahead by pairs of bytes; `find` stops at every `t` of the source.
  static constexpr std::string_view word = "tresslo-ignore";
  // "tresslo-ignore-file" contains this word, so one search covers both directives.
  return memmem(text.data(), text.size(), word.data(), word.size()) != nullptr;
}

bool hasFormatterIgnoreDirective(const syntax::Node& node, bool wholeFile) {
  syntax::Token* first = node.firstToken();
  if (!first) return false;
  syntax::Token* previous = first->previousToken();
  return (previous && hasFormatterIgnoreDirective(previous->trailingTrivia(), wholeFile)) ||
         hasFormatterIgnoreDirective(first->leadingTrivia(), wholeFile);
}

}  // namespace tresslo
