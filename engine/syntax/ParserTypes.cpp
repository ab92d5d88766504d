/*
 * Parses type syntax into tree nodes by recursive descent. parseType builds `&` compositions out
 * of parseNonCompositionType results. parseNonCompositionType strips leading specifiers,
 * attributes, `some`/`any`, `each`, `repeat` and `~` prefixes, then hands off to parseSimpleType.
 * parseSimpleType reads a named, parenthesized, bracketed or `class` base, and parseTypePostfixes
 * wraps it in member, metatype and optional suffixes. Every list is built the same way: listStart,
 * then push calls, then finishList.
 */
#include "syntax/Parser.h"

namespace tresslo::syntax {

namespace {

// Identifier spellings that atTypeSpecifier accepts as leading specifiers; `inout` also arrives as
// its own keyword kind.
constexpr std::string_view typeSpecifiers[] = {"inout", "borrowing", "consuming", "__owned", "__shared",
                                               "sending", "isolated", "_const", "nonisolated"};

// Token kinds that can open a type. Used by atTypeStart, and to decide whether a specifier ending
// a line has its type on the next line.
bool startsType(TokenKind kind) {
  switch (kind) {
    case TokenKind::identifier: case TokenKind::kw_Self: case TokenKind::kw_Any: case TokenKind::leftParen:
    case TokenKind::leftSquare: case TokenKind::atSign: case TokenKind::kw_inout: case TokenKind::wildcard:
    case TokenKind::editorPlaceholder:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Checks only the current token and does no lookahead, so the caller must still decide whether a
// matching word is really a specifier or a type name.
bool Parser::atTypeSpecifier() const {
  if (at(TokenKind::kw_inout)) return true;
  if (!at(TokenKind::identifier)) return false;
  for (std::string_view specifier : typeSpecifiers) {
    if (text() == specifier) return true;
  }
  return false;
}

bool Parser::atTypeStart() const { return startsType(kind()); }

Node* Parser::parseType() {
  DepthGuard guard(*this);
  // Past the depth limit, returns the recovery node instead of recursing further.
  if (guard.tooDeep()) return recoverTooDeep();
  Node* first = parseNonCompositionType();
  // A lone type is returned as is; only a following `&` wraps it in a CompositionType.
  if (!atOperator("&")) return first;
  std::size_t start = listStart();
  Node* type = first;
  // Each element holds the `&` after it, so the last holds none: `A & B & C` gives (A, &), (B, &),
  // (C, null).
  while (true) {
    Token* ampersand = atOperator("&") ? consume() : nullptr;
    push(make(NodeKind::CompositionTypeElement, {type, ampersand}));
    if (!ampersand) break;
    type = parseNonCompositionType();
  }
  return make(NodeKind::CompositionType, {finishList(NodeKind::CompositionTypeElementList, start)});
}

Node* Parser::parseNonCompositionType() {
  // Gathers specifiers, then attributes, then recurses for the underlying type, so a further
  // prefix or attribute layer can follow.
  if (atTypeSpecifier() || at(TokenKind::atSign)) {
    std::size_t start = listStart();
    while (atTypeSpecifier()) {
      // `isolated` and friends read as a type name when nothing type-like follows; a specifier may end its
      // line when the type follows on the next.
      LexedToken next = peek();
      // Stops before such a follower. For `isolated,` or `isolated = x`, the word is left
      // unconsumed and parsed as a type name.
      if (next.kind == TokenKind::comma || next.kind == TokenKind::rightParen || next.kind == TokenKind::period ||
          next.kind == TokenKind::equal || next.kind == TokenKind::rightAngle ||
          (next.atStartOfLine && !startsType(next.kind))) {
        break;
      }
      // Starts from the token's own kind and switches to the contextual keyword whose spelling the
      // token matches.
      TokenKind specifierKind = at(TokenKind::kw_inout) ? TokenKind::kw_inout : TokenKind::identifier;
      for (TokenKind keyword : {TokenKind::kw_borrowing, TokenKind::kw_consuming, TokenKind::kw___owned,
                                TokenKind::kw___shared, TokenKind::kw_sending, TokenKind::kw_isolated,
                                TokenKind::kw__const, TokenKind::kw_nonisolated}) {
        if (atContextual(keyword)) specifierKind = keyword;
      }
      push(make(NodeKind::TypeSpecifier, {consumeAs(specifierKind)}));
    }
    Node* specifiers = finishList(NodeKind::TypeSpecifierList, start);
    Node* attributes = parseAttributeList();
    // Nothing was consumed when the first word broke the loop and no attribute followed, so the
    // word is read as a plain type.
    if (specifiers->childCount() == 0 && attributes->childCount() == 0) return parseSimpleType();
    return make(NodeKind::AttributedType, {specifiers, attributes, parseNonCompositionType()});
  }
  // `some` or `any` prefixes a type only when a type-starting token follows on the same line.
  // `some,` falls through and is read as an identifier type.
  if ((atContextual(TokenKind::kw_some) || atContextual(TokenKind::kw_any)) && !peek().atStartOfLine) {
    LexedToken next = peek();
    if (next.kind == TokenKind::identifier || next.kind == TokenKind::leftParen || next.kind == TokenKind::leftSquare ||
        next.kind == TokenKind::kw_Any || next.kind == TokenKind::kw_Self || next.kind == TokenKind::prefixOperator) {
      Token* specifier = consumeAs(atContextual(TokenKind::kw_some) ? TokenKind::kw_some : TokenKind::kw_any);
      return make(NodeKind::SomeOrAnyType, {specifier, parseNonCompositionType()});
    }
  }
  // `each` counts as a prefix only when an identifier follows; otherwise it is parsed as a name.
  if (atContextual(TokenKind::kw_each) && peekKind() == TokenKind::identifier) {
    Token* each = consumeAs(TokenKind::kw_each);
    return make(NodeKind::PackElementType, {each, parseNonCompositionType()});
  }
  if (at(TokenKind::kw_repeat)) {
    Token* repeat = consume();
    return make(NodeKind::PackExpansionType, {repeat, parseNonCompositionType()});
  }
  if (atOperator("~")) {
    Token* tilde = consume();
    return make(NodeKind::SuppressedType, {tilde, parseNonCompositionType()});
  }
  return parseSimpleType();
}

// On an unexpected token nothing is consumed: a diagnostic at the previous token's end and a
// MissingType with a synthesized identifier let the caller go on.
Node* Parser::parseSimpleType() {
  Node* base;
  switch (kind()) {
    case TokenKind::identifier: case TokenKind::kw_Self: case TokenKind::kw_Any: case TokenKind::wildcard:
    case TokenKind::editorPlaceholder: case TokenKind::dollarIdentifier: {
      Token* name = consume();
      Node* generics = atOperator("<") ? parseGenericArgumentClause() : nullptr;
      base = make(NodeKind::IdentifierType, {name, generics});
      break;
    }
    case TokenKind::leftParen:
      base = parseTupleOrFunctionType();
      break;
    case TokenKind::leftSquare:
      base = parseCollectionType();
      break;
    case TokenKind::kw_class:
      base = make(NodeKind::ClassRestrictionType, {consume()});
      break;
    default:
      diagnose(DiagnosticID::expectedType, previousEnd_);
      return make(NodeKind::MissingType, {missing(TokenKind::identifier)});
  }
  return parseTypePostfixes(base);
}

// Applies suffixes left to right, each wrapping the type so far: `A.B?.Type` becomes
// MetatypeType(OptionalType(MemberType(A, B))).
Node* Parser::parseTypePostfixes(Node* base) {
  while (true) {
    if (at(TokenKind::period)) {
      LexedToken next = peek();
      std::string_view name = textOf(next);
      // `.Type` and `.Protocol` make a metatype rather than a member type.
      if (next.kind == TokenKind::identifier && (name == "Type" || name == "Protocol")) {
        Token* period = consume();
        base = make(NodeKind::MetatypeType, {base, period, consume()});
        continue;
      }
      // Breaks before any token that can't be a member name, and before `.self` or `.init`,
      // leaving the period unconsumed.
      if (next.kind != TokenKind::identifier && !isKeyword(next.kind)) break;
      if (next.kind == TokenKind::kw_self || next.kind == TokenKind::kw_init) break;
      Token* period = consume();
      // Keywords other than `Self` and `Any` are re-kinded as identifiers, so names like
      // `.default` become members.
      Token* name2 = consumeAs(at(TokenKind::kw_Self) || at(TokenKind::kw_Any) ? kind() : TokenKind::identifier);
      // Unlike the generic clause after a base name, this one also requires atAdjacent.
      Node* generics = atOperator("<") && atAdjacent() ? parseGenericArgumentClause() : nullptr;
      base = make(NodeKind::MemberType, {base, period, name2, generics});
      continue;
    }
    if (at(TokenKind::postfixQuestionMark)) {
      base = make(NodeKind::OptionalType, {base, consume()});
      continue;
    }
    if (at(TokenKind::exclamationMark)) {
      base = make(NodeKind::ImplicitlyUnwrappedOptionalType, {base, consume()});
      continue;
    }
    break;
  }
  return base;
}

Node* Parser::parseTupleOrFunctionType() {
  // Elements are parsed with the expression context cleared; the caller's context comes back
  // before effects and the arrow are read.
  ExpressionContext saved = expressionContext_;
  expressionContext_ = {};
  Token* leftParen = consume();
  std::size_t start = listStart();
  while (!at(TokenKind::rightParen) && !at(TokenKind::endOfFile)) {
    Token* firstName = nullptr;
    Token* secondName = nullptr;
    Token* colon = nullptr;
    // Single label form `x: Int`; `inout` is excluded so `inout` followed by a colon is not taken
    // as a label.
    if (atAnyKeywordOrIdentifier() && !at(TokenKind::kw_inout) && peekKind() == TokenKind::colon) {
      firstName = consumeAs(at(TokenKind::wildcard) ? TokenKind::wildcard : TokenKind::identifier);
      colon = consume();
    } else if ((at(TokenKind::identifier) || at(TokenKind::wildcard)) && peekKind() == TokenKind::identifier) {
      Checkpoint before = checkpoint();
      advance();
      advance();
      bool twoNames = at(TokenKind::colon);
      rewind(before);
      if (twoNames) {
        firstName = consume();
        secondName = consume();
        colon = consume();
      }
    }
    Node* type = parseType();
    // A trailing `...` operator marks a variadic element and is re-kinded as an ellipsis.
    Token* ellipsis = atOperator("...") ? consumeAs(TokenKind::ellipsis) : nullptr;
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::TupleTypeElement, {firstName, secondName, colon, type, ellipsis, comma}));
    // Without a comma the list ends; leftover tokens before `)` are gathered by consumeUnexpected
    // and kept only when there are any.
    if (!comma) {
      if (!at(TokenKind::rightParen)) {
        Node* rest = consumeUnexpected([](Parser&) { return false; });
        if (rest->childCount() > 0) push(rest);
      }
      break;
    }
  }
  Node* elements = finishList(NodeKind::TupleTypeElementList, start);
  Token* rightParen = expect(TokenKind::rightParen);
  expressionContext_ = saved;
  // `async` starting a line continues the type only when effects or the arrow follow it.
  bool functionType = at(TokenKind::arrow) || at(TokenKind::kw_throws) || at(TokenKind::kw_rethrows) ||
                      (atContextual(TokenKind::kw_async) &&
                       (!atStartOfLine() || peekKind() == TokenKind::arrow || peekKind() == TokenKind::kw_throws ||
                        peekKind() == TokenKind::kw_rethrows));
  // With no arrow or effects this is a tuple, so `(Int)` also yields a TupleType.
  if (!functionType) return make(NodeKind::TupleType, {leftParen, elements, rightParen});
  Node* effects = parseEffectSpecifiers();
  return make(NodeKind::FunctionType, {leftParen, elements, rightParen, effects, parseReturnClause()});
}

Node* Parser::parseCollectionType() {
  Token* leftSquare = consume();
  LexedToken next = peek();
  // Inline array `[3 of Int]`: an integer literal, `_` or name, followed by the identifier `of`.
  if ((at(TokenKind::integerLiteral) || at(TokenKind::wildcard) || at(TokenKind::identifier)) &&
      next.kind == TokenKind::identifier && textOf(next) == "of") {
    Node* count = at(TokenKind::integerLiteral) ? static_cast<Node*>(make(NodeKind::IntegerLiteralExpr, {consume()}))
                                                : make(NodeKind::IdentifierType, {consume(), nullptr});
    Token* separator = consumeAs(TokenKind::kw_of);
    Node* element = parseType();
    return make(NodeKind::InlineArrayType, {leftSquare, count, separator, element, expect(TokenKind::rightSquare)});
  }
  Node* element = parseType();
  // A colon after the first type makes a dictionary `[K: V]`; otherwise an array.
  if (at(TokenKind::colon)) {
    Token* colon = consume();
    Node* value = parseType();
    return make(NodeKind::DictionaryType, {leftSquare, element, colon, value, expect(TokenKind::rightSquare)});
  }
  return make(NodeKind::ArrayType, {leftSquare, element, expect(TokenKind::rightSquare)});
}

Node* Parser::parseGenericArgumentClause() {
  Token* leftAngle;
  if (text() == "<") {
    leftAngle = consumeAs(TokenKind::leftAngle);
  } else {
    // `<<` opening two clauses is not Swift; keep it as written.
    leftAngle = consumeAs(TokenKind::leftAngle);
  }
  std::size_t start = listStart();
  // Ends on any token whose text starts with `>`, so `>>` or `>=` also close the list, leaving the
  // closing token to expectRightAngle.
  while (!at(TokenKind::endOfFile) && !text().starts_with(">")) {
    // An integer literal or `-` starts a value argument, parsed as an expression, as in `<-1>`.
    Node* argument = at(TokenKind::integerLiteral) || atOperator("-") ? parseExpression() : parseType();
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::GenericArgument, {argument, comma}));
    if (!comma) break;
  }
  Node* arguments = finishList(NodeKind::GenericArgumentList, start);
  return make(NodeKind::GenericArgumentClause, {leftAngle, arguments, expectRightAngle()});
}

}  // namespace tresslo::syntax
