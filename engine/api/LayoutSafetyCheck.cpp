#include "api/LayoutSafetyCheck.h"

#include <string>

#include "syntax/Lexer.h"

#include "syntax/Parse.h"

namespace tresslo {

namespace {

// Walks the present tokens of a tree in source order, passing over commas, whose trailing use the printer decides.
class TokenCursor {
 public:
  explicit TokenCursor(syntax::Node* root) : token_(root ? root->firstToken() : nullptr) { skip(); }

  syntax::Token* current() const { return token_; }
  void advance() {
    token_ = token_->nextToken();
    skip();
  }

 private:
  void skip() {
    while (token_ && (token_->isMissing() || token_->tokenKind() == syntax::TokenKind::comma))
      token_ = token_->nextToken();
  }
  syntax::Token* token_;
};

bool isStringSegment(const syntax::Token* token) {
  return token && token->tokenKind() == syntax::TokenKind::stringSegment;
}

// A run of string segments, read as one text: reflowing a multi-line string adds or removes escaped line
// breaks, and so changes where the lexer splits the run into segments.
std::string stringSegmentsWithoutLineBreaks(TokenCursor& cursor) {
  std::string result;
  for (; isStringSegment(cursor.current()); cursor.advance())
    for (char c : cursor.current()->tokenText())
      if (c != '\\' && c != '\n' && c != '\r' && c != ' ' && c != '\t') result += c;
  return result;
}

// ---- Whitespace that Swift reads ---------------------------------------------------------------------------

// The characters that touch a token in its own tree, a space where trivia separates it from its neighbour.
struct Surroundings {
  char previous = ' ';
  char beforePrevious = ' ';
  char next = ' ';
  char afterNext = ' ';
};

Surroundings surroundingsOf(const syntax::Token* token) {
  Surroundings result;
  const syntax::Token* previous = token->previousToken(true);
  if (previous && token->leadingTrivia().empty() && previous->trailingTrivia().empty()) {
    std::string_view text = previous->tokenText();
    if (!text.empty()) result.previous = text.back();
    if (text.size() >= 2) result.beforePrevious = text[text.size() - 2];
  }
  const syntax::Token* next = token->nextToken(true);
  if (next && token->trailingTrivia().empty() && next->leadingTrivia().empty()) {
    std::string_view text = next->tokenText();
    if (!text.empty()) result.next = text.front();
    if (text.size() >= 2) result.afterNext = text[1];
  }
  return result;
}

bool touchesPrevious(const syntax::Token* token) {
  Surroundings around = surroundingsOf(token);
  return syntax::isLeftBound(around.previous, around.beforePrevious);
}

// Trailing trivia ends before a line break, so a line break before a token is in its leading trivia.
bool startsLine(const syntax::Token* token) {
  return token->leadingTrivia().text().find_first_of("\n\r") != std::string_view::npos;
}

enum class Fixity : std::uint8_t { prefix, postfix, infix };

Fixity fixityOf(const Surroundings& around) {
  bool left = syntax::isLeftBound(around.previous, around.beforePrevious);
  bool right = syntax::isRightBound(around.next, around.afterNext, left);
  if (left == right) return Fixity::infix;
  return left ? Fixity::postfix : Fixity::prefix;
}

// Words after which a glued `(` or `[` makes a call or subscript of a function of that name, and a space makes
// the keyword's operand: `await (a, b)` against `await(a, b)`.
bool isOperandKeyword(std::string_view text) {
  // `try` is reserved, so `try(x)` and `try (x)` read alike.
  static constexpr std::string_view words[] = {"await", "yield", "unsafe", "consume",
                                               "copy",  "each",  "discard", "then"};
  for (std::string_view word : words)
    if (text == word) return true;
  return false;
}

// Code block braces and trailing closures go where the layout puts them.
bool layoutPlacesBrace(const syntax::Token* leftBrace) {
  const syntax::Node* closure = leftBrace->parent();
  if (!closure || !closure->is(syntax::NodeKind::ClosureExpr)) return true;
  const syntax::Node* owner = closure->parent();
  if (!owner) return false;
  switch (owner->kind()) {
    case syntax::NodeKind::FunctionCallExpr:
    case syntax::NodeKind::SubscriptCallExpr:
    case syntax::NodeKind::MacroExpansionExpr:
    case syntax::NodeKind::MacroExpansionDecl:
      // Slot 0 is the called expression: `{ … }()` is not a trailing closure.
      return closure->indexInParent() != 0;
    default:
      return false;
  }
}

// Whether Swift reads the two tokens (the same token before and after printing) alike, judged by the whitespace
// around them: the printer changes only whitespace, so a place where whitespace decides the reading must keep
// it. The source tree's reading decides which places count.
// Whether a comparison `<` glued to the name before it is closed by a `>` later on its line at the same bracket
// depth, as `a<b>(c)` is: read as generic arguments, its whitespace matters; `i<n` is a plain comparison.
bool mayOpenGenericArguments(const syntax::Token* less) {
  int depth = 0;
  const syntax::Token* token = less->nextToken(true);
  for (int budget = 256; token && budget > 0 && !startsLine(token); --budget, token = token->nextToken(true)) {
    std::string_view text = token->tokenText();
    switch (token->tokenKind()) {
      case syntax::TokenKind::leftParen:
      case syntax::TokenKind::leftSquare:
        ++depth;
        break;
      case syntax::TokenKind::rightParen:
      case syntax::TokenKind::rightSquare:
        if (--depth < 0) return false;
        break;
      case syntax::TokenKind::leftBrace:
      case syntax::TokenKind::rightBrace:
      case syntax::TokenKind::semicolon:
        return false;
      default:
        if (depth == 0 && !text.empty() && text.front() == '>') return true;
    }
  }
  return false;
}

bool readsTheSame(const syntax::Token* before, const syntax::Token* after) {
  switch (before->tokenKind()) {
    case syntax::TokenKind::leftAngle:
      // A generic clause may break after `<`, but `<` must touch the name before it.
      return touchesPrevious(before) == touchesPrevious(after);
    case syntax::TokenKind::binaryOperator:
    case syntax::TokenKind::prefixOperator:
    case syntax::TokenKind::postfixOperator:
    case syntax::TokenKind::prefixAmpersand:
    case syntax::TokenKind::exclamationMark:
    case syntax::TokenKind::postfixQuestionMark:
      // An operator named by a declaration (`prefix func -(x: T)`) is no expression.
      if (before->parent() && before->parent()->isDecl()) return true;
      if (before->tokenText() == "<" && touchesPrevious(before) != touchesPrevious(after) &&
          mayOpenGenericArguments(before))
        return false;
      return fixityOf(surroundingsOf(before)) == fixityOf(surroundingsOf(after));
    case syntax::TokenKind::leftParen:
    case syntax::TokenKind::leftSquare:
    case syntax::TokenKind::leftBrace: {
      // After an expression, a bracket or closure that starts a line begins a new statement.
      if (startsLine(before) == startsLine(after) || !before->parent() || !before->parent()->isExpr()) return true;
      const syntax::Token* previous = before->previousToken(true);
      if (!previous || !syntax::endsExpression(previous->tokenKind())) return true;
      return before->tokenKind() == syntax::TokenKind::leftBrace && layoutPlacesBrace(before);
    }
    default: {
      if (!isOperandKeyword(before->tokenText())) return true;
      char was = surroundingsOf(before).next, is = surroundingsOf(after).next;
      if (was != '(' && was != '[' && is != '(' && is != '[') return true;
      return was == is;
    }
  }
}

}  // namespace

std::optional<std::size_t> firstChangedToken(syntax::Node* root, std::string_view printed) {
  syntax::Tree reparsed = syntax::parse(printed);
  TokenCursor before(root), after(reparsed.root());
  while (before.current() && after.current()) {
    std::size_t position = after.current()->textPosition();
    // A segment of line breaks alone (a continued line) may vanish between two interpolations.
    if (isStringSegment(before.current()) || isStringSegment(after.current())) {
      if (stringSegmentsWithoutLineBreaks(before) != stringSegmentsWithoutLineBreaks(after)) return position;
      continue;
    }
    if (before.current()->tokenKind() != after.current()->tokenKind() ||
        before.current()->tokenText() != after.current()->tokenText() ||
        !readsTheSame(before.current(), after.current()))
      return position;
    before.advance();
    after.advance();
  }
  if (before.current() || after.current()) return after.current() ? after.current()->textPosition() : printed.size();
  return std::nullopt;
}

LayoutChangedCodeError::LayoutChangedCodeError(std::size_t offset)
    : InternalError("the layout would change the code at offset " + std::to_string(offset) +
                    " of the formatted text") {}

}  // namespace tresslo
