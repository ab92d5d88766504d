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

// String segments may gain or lose escaped line breaks when multi-line strings are reflowed.
std::string withoutLineBreaks(std::string_view text) {
  std::string result;
  for (char c : text)
    if (c != '\\' && c != '\n' && c != '\r' && c != ' ' && c != '\t') result += c;
  return result;
}

bool sameToken(const syntax::Token& a, const syntax::Token& b) {
  if (a.tokenKind() != b.tokenKind()) return false;
  if (a.tokenKind() == syntax::TokenKind::stringSegment)
    return withoutLineBreaks(a.tokenText()) == withoutLineBreaks(b.tokenText());
  return a.tokenText() == b.tokenText();
}

}  // namespace

std::optional<std::size_t> firstChangedToken(syntax::Node* root, std::string_view printed) {
  syntax::Tree reparsed = syntax::parse(printed);
  TokenCursor before(root), after(reparsed.root());
  while (before.current() && after.current()) {
    if (!sameToken(*before.current(), *after.current())) return after.current()->textPosition();
    before.advance();
    after.advance();
  }
  if (before.current() || after.current()) return after.current() ? after.current()->textPosition() : printed.size();
  return std::nullopt;
}

LayoutChangedCodeError::LayoutChangedCodeError(std::size_t offset)
    : std::logic_error("internal error: the layout would change the code at offset " + std::to_string(offset) +
                       " of the formatted text; the source is left as it was") {}

}  // namespace tresslo
