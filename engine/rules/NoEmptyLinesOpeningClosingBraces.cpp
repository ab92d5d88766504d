#include "rules/NoEmptyLinesOpeningClosingBraces.h"

#include <string>
#include <vector>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

struct TrimmedTrivia {
  std::string text;
  std::uint32_t removedLineBreaks = 0;
};

bool isWhitespace(TriviaKind kind) {
  return kind == TriviaKind::spaces || kind == TriviaKind::tabs || kind == TriviaKind::formFeeds ||
         kind == TriviaKind::verticalTabs;
}

// The trivia without blank lines: the first (or last) run of line breaks shrinks to one line break, a run
// that follows a line break with only whitespace between is dropped with that whitespace. Comments, and the
// line breaks after them, stay.
TrimmedTrivia withoutBlankLines(const Trivia& trivia, bool shrinkLastRun) {
  std::vector<TriviaPiece> pieces;
  for (auto piece : trivia) pieces.push_back(piece);
  std::size_t shrunk = pieces.size();
  for (std::size_t index = 0; index < pieces.size(); ++index)
    if (pieces[index].isNewline() && (shrinkLastRun || shrunk == pieces.size())) shrunk = index;

  TrimmedTrivia result;
  std::string whitespace;
  bool afterLineBreak = false;
  // Whether the last line break was kept whole: a line break after it with only whitespace between belongs
  // to the same run and stays too, as it would had the blank line been empty; the printer writes indented
  // blank lines, so without this a second run would take lines the first one kept.
  bool lastBreakKeptWhole = false;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const TriviaPiece& piece = pieces[index];
    if (isWhitespace(piece.kind)) {
      whitespace += piece.text;
      continue;
    }
    if (piece.isNewline() && afterLineBreak && !(lastBreakKeptWhole && index != shrunk)) {
      result.removedLineBreaks += piece.count();
      whitespace.clear();
      continue;
    }
    // A blank line keeps no indentation.
    if (afterLineBreak && piece.isNewline()) whitespace.clear();
    result.text += whitespace;
    whitespace.clear();
    if (index == shrunk) {
      result.removedLineBreaks += piece.count() - 1;
      result.text += piece.text.substr(0, piece.length() / piece.count());
    } else {
      result.text += piece.text;
    }
    lastBreakKeptWhole = piece.isNewline() && index != shrunk;
    afterLineBreak = piece.isNewline();
  }
  result.text += whitespace;
  return result;
}

std::string message(std::uint32_t removedLineBreaks, std::string_view where) {
  return std::string(removedLineBreaks == 1 ? "remove empty line " : "remove empty lines ") +
         std::string(where);
}

}  // namespace

Node* NoEmptyLinesOpeningClosingBraces::withoutBlankLines(Node* node, std::uint32_t itemsSlot,
                                                          std::uint32_t rightBraceSlot) {
  Node* result = node;
  Node* items = node->child(itemsSlot);
  Token* first = items->firstPresentToken();
  if (first) {
    TrimmedTrivia trimmed = rules::withoutBlankLines(first->leadingTrivia(), false);
    if (trimmed.removedLineBreaks > 0) {
      diagnose({message(trimmed.removedLineBreaks, "after '{'")}, first, FindingAnchor::leadingTrivia(0));
      result = tree().withChild(result, itemsSlot, withLeadingTrivia(tree(), items, trimmed.text));
    }
  }
  auto* rightBrace = asToken(node->child(rightBraceSlot));
  TrimmedTrivia trimmed = rules::withoutBlankLines(rightBrace->leadingTrivia(), true);
  if (trimmed.removedLineBreaks > 0) {
    diagnose({message(trimmed.removedLineBreaks, "before '}'")}, rightBrace);
    result =
        tree().withChild(result, rightBraceSlot,
                         tree().withTrivia(rightBrace, trimmed.text, rightBrace->trailingTrivia().text()));
  }
  return result;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(NoEmptyLinesOpeningClosingBraces)
