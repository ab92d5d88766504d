#include "api/LayoutSafetyCheck.h"

#include <string>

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
        before.current()->tokenText() != after.current()->tokenText())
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
