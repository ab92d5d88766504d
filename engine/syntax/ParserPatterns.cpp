/*
 * Builds pattern nodes, plus the `: Type` annotation that may follow a pattern. Binding patterns
 * are read token by token, recursing for tuple elements and `let`/`var` prefixes. Matching
 * patterns are parsed as expressions with expressionContext_.pattern set, restored afterwards, and
 * then converted by patternFromExpression.
 */
#include "syntax/Parser.h"

namespace tresslo::syntax {

Node* Parser::parseTypeAnnotation() {
  // The colon is consumed unchecked, so callers must already stand at `:`.
  Token* colon = consume();
  return make(NodeKind::TypeAnnotation, {colon, parseType()});
}

Node* Parser::parseBindingPattern() {
  DepthGuard guard(*this);
  if (guard.tooDeep()) return recoverTooDeep();
  switch (kind()) {
    case TokenKind::identifier:
    case TokenKind::dollarIdentifier:
    case TokenKind::editorPlaceholder:
    case TokenKind::kw_self:
      return make(NodeKind::IdentifierPattern, {consume()});
    case TokenKind::wildcard:
      return make(NodeKind::WildcardPattern, {consume()});
    case TokenKind::leftParen: {
      Token* leftParen = consume();
      std::size_t start = listStart();
      // A tuple element is an optional `label:`, a nested pattern and an optional comma; a missing
      // comma ends the list, so `(a b)` leaves `b` where the `)` is expected.
      while (!at(TokenKind::rightParen) && !at(TokenKind::endOfFile)) {
        Token* label = nullptr;
        Token* colon = nullptr;
        if (atArgumentLabel()) {
          label = consumeAs(TokenKind::identifier);
          colon = consume();
        }
        Node* pattern = parseBindingPattern();
        Token* comma = consumeIf(TokenKind::comma);
        push(make(NodeKind::TuplePatternElement, {label, colon, pattern, comma}));
        if (!comma) break;
      }
      Node* elements = finishList(NodeKind::TuplePatternElementList, start);
      return make(NodeKind::TuplePattern, {leftParen, elements, expect(TokenKind::rightParen)});
    }
    case TokenKind::kw_let:
    case TokenKind::kw_var: {
      Token* specifier = consume();
      // The rest is parsed recursively, so `let (a, var b)` nests a second ValueBindingPattern.
      return make(NodeKind::ValueBindingPattern, {specifier, parseBindingPattern()});
    }
    default:
      // A same-line keyword other than `in` or `where` is taken as a misused name; otherwise
      // nothing is consumed and a MissingPattern marks the gap at the previous token's end.
      if (isKeyword(kind()) && !atStartOfLine() && !at(TokenKind::kw_in) && !at(TokenKind::kw_where)) {
        // Keywords need backquotes to name a variable; take the word and report it.
        diagnose(DiagnosticID::expectedPattern, current_.textStart());
        return make(NodeKind::IdentifierPattern, {consumeAs(TokenKind::identifier)});
      }
      diagnose(DiagnosticID::expectedPattern, previousEnd_);
      return make(NodeKind::MissingPattern, {missing(TokenKind::identifier)});
  }
}

Node* Parser::parseMatchingPattern() {
  DepthGuard guard(*this);
  if (guard.tooDeep()) return recoverTooDeep();
  if (at(TokenKind::kw_let) || at(TokenKind::kw_var)) {
    Token* specifier = consume();
    // Saving and restoring the context keeps the pattern flag from leaking into later expressions.
    ExpressionContext saved = expressionContext_;
    expressionContext_.pattern = true;
    Node* expression = parseExpression();
    expressionContext_ = saved;
    return make(NodeKind::ValueBindingPattern, {specifier, patternFromExpression(expression)});
  }
  if (at(TokenKind::kw_is)) {
    Token* isKeyword = consume();
    return make(NodeKind::IsTypePattern, {isKeyword, parseType()});
  }
  ExpressionContext saved = expressionContext_;
  expressionContext_.pattern = true;
  Node* expression = parseExpression();
  expressionContext_ = saved;
  return patternFromExpression(expression);
}

// Case patterns are parsed as expressions; simple names, `_` and tuples of
// patterns become the pattern nodes they stand for.
Node* Parser::patternFromExpression(Node* expression) {
  switch (expression->kind()) {
    case NodeKind::DeclReferenceExpr:
      // Only a bare identifier becomes a name pattern; a reference with a second child, or with a
      // token such as `self`, stays an ExpressionPattern.
      if (!expression->child(1) && asToken(expression->child(0))->tokenKind() == TokenKind::identifier) {
        return make(NodeKind::IdentifierPattern, {expression->child(0)});
      }
      break;
    case NodeKind::DiscardAssignmentExpr:
      return make(NodeKind::WildcardPattern, {expression->child(0)});
    case NodeKind::PatternExpr:
      // The node already holds a pattern, so it is unwrapped rather than wrapped again.
      return expression->child(0);
    default:
      break;
  }
  return make(NodeKind::ExpressionPattern, {expression});
}

}  // namespace tresslo::syntax
