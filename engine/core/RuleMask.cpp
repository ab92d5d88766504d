/*
 * Finds the rule-ignoring comments of one file and answers whether a rule is switched off at a
 * place. RuleMask's constructor runs RuleStatusCollectionVisitor over the tree. The visitor reads
 * the standalone line comments before the file and before each statement and member, and matches
 * each against the directive pattern. It stores the text range a match covers either as a range
 * where every rule is off or under each rule name the comment lists. ruleState then only tests
 * those stored ranges by byte offset.
 */
#include "core/RuleMask.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <optional>

#include "syntax/Node.h"
#include "syntax/SyntaxVisitor.h"
#include "syntax/Unicode.h"

namespace tresslo {

namespace {

using syntax::TriviaKind;

constexpr std::string_view kNodeDirective = "tresslo-ignore";
constexpr std::string_view kFileDirective = "tresslo-ignore-file";

// The length of the run of white space (the Unicode property, as `\s` of a regular expression) at `position`.
std::size_t whitespaceRunLength(std::string_view text, std::size_t position) {
  std::size_t end = position;
  while (end < text.size()) {
    syntax::CodePoint codePoint = syntax::decodeUtf8(text, end);
    // Stops at bytes that do not decode as UTF-8 as well as at non-white space; for "\t x" at 0
    // the run is 2 bytes.
    if (codePoint.length == 0 || !u_isUWhiteSpace(static_cast<UChar32>(codePoint.value))) break;
    end += codePoint.length;
  }
  return end - position;
}

std::string_view withoutTrailingWhitespace(std::string_view text) {
  std::size_t contentEnd = 0;
  for (std::size_t position = 0; position < text.size();) {
    if (std::size_t run = whitespaceRunLength(text, position)) {
      position += run;
      continue;
    }
    syntax::CodePoint codePoint = syntax::decodeUtf8(text, position);
    // An undecodable byte still advances by one and counts as content, so the loop always ends.
    position += std::max<std::size_t>(codePoint.length, 1);
    contentEnd = position;
  }
  return text.substr(0, contentEnd);
}

struct Directive {
  bool namesRules = false;
  std::string_view ruleNames;
};

// Matches one line comment against `^\s*//\s*<word>(?:\s*:\s*(?<ruleNames>.+))?$`. White space at the end of
// the comment is not part of the match, so a directive followed by spaces still counts.
std::optional<Directive> matchDirective(std::string_view comment, std::string_view word) {
  std::string_view text = withoutTrailingWhitespace(comment);
  std::size_t position = whitespaceRunLength(text, 0);
  if (text.substr(position, 2) != "//") return std::nullopt;
  position += 2;
  position += whitespaceRunLength(text, position);
  // Searching "tresslo-ignore" in "// tresslo-ignore-file" matches the word, but the "-" after it
  // is neither the end nor ":", so the file directive is not taken for a node directive.
  if (text.substr(position, word.size()) != word) return std::nullopt;
  position += word.size();
  if (position == text.size()) return Directive{};
  position += whitespaceRunLength(text, position);
  if (position == text.size() || text[position] != ':') return std::nullopt;
  position += 1;
  position += whitespaceRunLength(text, position);
  // A colon with nothing after it is not a directive.
  if (position == text.size()) return std::nullopt;
  return Directive{true, text.substr(position)};
}

// The line comments of `token`'s leading trivia that stand alone on their lines, in source order. A comment
// at the very start of the trivia counts only at the start of the file.
std::vector<std::string_view> standaloneLineComments(syntax::Token* token) {
  std::vector<syntax::TriviaPiece> pieces;
  for (syntax::TriviaPiece piece : token->leadingTrivia()) pieces.push_back(piece);
  std::vector<std::string_view> comments;
  std::optional<std::string_view> pending;
  // Walks back to front: a line comment waits until a line break is met before it, spaces and tabs
  // keep it waiting, and any other piece, such as a block comment, drops it. In "\n// a\n  " the
  // spaces and the last line break pass, "// a" waits, and the first line break records it.
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    switch (piece->kind) {
      case TriviaKind::lineComment:
        pending = piece->text;
        break;
      case TriviaKind::spaces:
      case TriviaKind::tabs:
        break;
      case TriviaKind::newlines:
      case TriviaKind::carriageReturns:
      case TriviaKind::carriageReturnLineFeeds:
        if (pending) comments.push_back(*pending);
        pending.reset();
        break;
      default:
        pending.reset();
        break;
    }
  }
  if (pending && !token->previousToken(true)) comments.push_back(*pending);
  // Restores source order, since the comments were gathered from the end.
  std::reverse(comments.begin(), comments.end());
  return comments;
}

std::string_view trimmedOfSpacesAndTabs(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// Looks for directives in front of the file and in front of every statement and member, in source order.
class RuleStatusCollectionVisitor : public syntax::SyntaxVisitor {
 public:
  RuleStatusCollectionVisitor(RuleMask& mask, const syntax::SourceLocationConverter& converter)
      : mask_(mask), converter_(converter) {}

  syntax::VisitAction visit(syntax::SourceFile node) override {
    syntax::Token* first = node->firstPresentToken();
    // An empty file has no token to carry a directive.
    if (!first) return syntax::VisitAction::visitChildren;
    return collect(first, {converter_.location(node->position()), converter_.location(node->endPosition())},
                   kFileDirective);
  }
  syntax::VisitAction visit(syntax::CodeBlockItem node) override { return visitItem(node); }
  syntax::VisitAction visit(syntax::MemberBlockItem node) override { return visitItem(node); }

 private:
  syntax::VisitAction visitItem(syntax::Node* item) {
    syntax::Token* first = item->firstPresentToken();
    if (!first) return syntax::VisitAction::visitChildren;
    // Starts at the first token's text, not its trivia, so the range begins after the directive
    // that names it and ends at the last token's text.
    SourceRange range{converter_.location(first->textPosition()),
                      converter_.location(item->lastPresentToken()->textEndPosition())};
    return collect(first, range, kNodeDirective);
  }

  // A directive without rule names switches every rule off, and nothing inside is looked at any more.
  syntax::VisitAction collect(syntax::Token* token, const SourceRange& range, std::string_view word) {
    for (std::string_view comment : standaloneLineComments(token)) {
      std::optional<Directive> directive = matchDirective(comment, word);
      if (!directive) continue;
      if (!directive->namesRules) {
        mask_.allRulesIgnoredRanges_.push_back(range);
        // Ranges recorded from earlier named-rule directives of the same item stay in the mask.
        return syntax::VisitAction::skipChildren;
      }
      std::string_view names = directive->ruleNames;
      // Splits on commas and trims each name; "A, B,,C" gives A, B and C, with the empty piece
      // skipped.
      while (!names.empty()) {
        std::size_t comma = names.find(',');
        std::string_view name = trimmedOfSpacesAndTabs(names.substr(0, comma));
        if (!name.empty()) mask_.ruleMap_[std::string(name)].push_back(range);
        names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
      }
    }
    return syntax::VisitAction::visitChildren;
  }

  RuleMask& mask_;
  const syntax::SourceLocationConverter& converter_;
};

RuleMask::RuleMask(syntax::Node* syntaxNode, const syntax::SourceLocationConverter& sourceLocationConverter) {
  RuleStatusCollectionVisitor(*this, sourceLocationConverter).walk(syntaxNode);
}

// Blanket ranges are tested first; the per-rule lookup takes the string_view directly through the
// transparent hash, with no string copy.
RuleState RuleMask::ruleState(std::string_view rule, const syntax::SourceLocation& location) const {
  auto anyContains = [&](const std::vector<SourceRange>& ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const SourceRange& range) { return range.contains(location); });
  };
  if (anyContains(allRulesIgnoredRanges_)) return RuleState::disabled;
  if (auto entry = ruleMap_.find(rule); entry != ruleMap_.end() && anyContains(entry->second))
    return RuleState::disabled;
  return RuleState::default_;
}

}  // namespace tresslo
