/*
 * Parses the attributes written before a declaration, along with the argument grammars of
 * particular attributes. parseAttributeList collects `@` attributes and attribute-only #if blocks.
 * parseAttribute reads the name, and when a `(` touches it, passes the name's text to
 * parseAttributeArguments, which picks a dedicated grammar or falls back to a labeled expression
 * list. The helpers share the token cursor and build their lists on scratch_ between listStart and
 * finishList. Several of the list loops end at the first item without a trailing comma.
 */
#include "syntax/Parser.h"

namespace tresslo::syntax {

Node* Parser::parseAttributeList() {
  // Items pushed onto scratch_ from this mark on make up the list that finishList builds.
  std::size_t start = listStart();
  while (true) {
    if (at(TokenKind::atSign)) {
      push(parseAttribute());
    } else if (atAttributeIfConfig()) {
      push(parseIfConfigDecl(IfConfigContent::attributes));
    } else {
      break;
    }
  }
  return finishList(NodeKind::AttributeList, start);
}

// A #if whose clauses hold nothing but attributes belongs to the attribute
// list of the declaration that follows it.
bool Parser::atAttributeIfConfig() {
  // Scans ahead without building nodes, then rewinds to saved, so the caller sees the token stream
  // unchanged. The budget caps the scan at lookaheadLimit tokens, and running out answers false.
  if (!at(TokenKind::poundIf)) return false;
  Checkpoint saved = checkpoint();
  std::uint32_t budget = lookaheadLimit;
  // Moves past the directive and every further token on its line, which is where an #if or #elseif
  // condition ends.
  auto skipConditionLine = [&] {
    advance();
    while (!atStartOfLine() && !at(TokenKind::endOfFile) && budget > 0) {
      --budget;
      advance();
    }
  };
  skipConditionLine();
  bool sawAttribute = false;
  bool result = false;
  while (budget > 0) {
    --budget;
    if (at(TokenKind::atSign)) {
      sawAttribute = true;
      advance();
      if (atAnyKeywordOrIdentifier()) advance();
      // Dotted names such as `@A.B` are followed only while no space separates the parts.
      while (at(TokenKind::period) && atAdjacent()) {
        advance();
        if (atAnyKeywordOrIdentifier()) advance();
      }
      // A failed balanced skip ends the scan, and the answer stays false.
      if (at(TokenKind::leftParen) && atAdjacent() && !skipBalanced(budget)) break;
    } else if (at(TokenKind::poundElseif) || at(TokenKind::poundElse)) {
      skipConditionLine();
    } else {
      // Any token other than an attribute or a clause directive decides the answer: true only at
      // #endif after at least one attribute. A clause holding a declaration, or a #if with no
      // attribute at all, gives false.
      result = at(TokenKind::poundEndif) && sawAttribute;
      break;
    }
  }
  rewind(saved);
  return result;
}

Node* Parser::parseAttribute() {
  Token* atSign = consume();
  Node* name;
  // The text is read before the name is consumed, because the argument grammar is chosen by it.
  std::string_view nameText = text();
  if (at(TokenKind::identifier) || isKeyword(kind())) {
    // A keyword used as the name keeps its own token kind.
    Token* nameToken = consumeAs(at(TokenKind::identifier) ? TokenKind::identifier : kind());
    // Generic arguments count only when `<` touches the name and the lookahead agrees, without
    // judging the token after `>`.
    Node* generics = atOperator("<") && atAdjacent() && atGenericArgumentsInExpression(false)
                         ? parseGenericArgumentClause()
                         : nullptr;
    name = parseTypePostfixes(make(NodeKind::IdentifierType, {nameToken, generics}));
  } else {
    name = make(NodeKind::IdentifierType, {expectIdentifier(), nullptr});
  }
  // Only a `(` touching the name starts arguments; in `@objc (x)` the parentheses are left for
  // whatever follows.
  if (!at(TokenKind::leftParen) || !atAdjacent()) {
    return make(NodeKind::Attribute, {atSign, name, nullptr, nullptr, nullptr});
  }
  ExpressionContext saved = expressionContext_;
  // The designated initializer clears every other flag, so trailing-closure, line-stop and pattern
  // settings from an outer expression do not carry into the arguments. The saved context is
  // restored after the `)`.
  expressionContext_ = {.attributeArguments = true};
  Token* leftParen = consume();
  Node* arguments = parseAttributeArguments(nameText);
  if (!at(TokenKind::rightParen)) {
    // Keep whatever the argument grammar did not take.
    Node* rest = consumeUnexpected([](Parser&) { return false; });
    if (rest->childCount() > 0) {
      // Parsed arguments and leftovers are kept together in one UnexpectedNodes node so no token
      // is lost; an empty run leaves the arguments as they were.
      Node* combined[] = {arguments, rest};
      arguments = tree_.makeNode(NodeKind::UnexpectedNodes, combined);
    }
  }
  // When something other than `)` ended the run, expect supplies a missing `)`.
  Token* rightParen = expect(TokenKind::rightParen);
  expressionContext_ = saved;
  return make(NodeKind::Attribute, {atSign, name, leftParen, arguments, rightParen});
}

Node* Parser::parseAttributeArguments(std::string_view name) {
  // Dispatch is on the exact name text; a name not listed here gets a plain labeled expression
  // list.
  if (name == "available" || name == "_spi_available") return parseAvailabilityArgumentList();
  if (name == "backDeployed" || name == "_backDeploy") {
    Token* label = expectIdentifier();
    Token* colon = expect(TokenKind::colon);
    // For example `@backDeployed(before: macOS 12, iOS 15)`: the label, its colon, then a platform
    // version list.
    return make(NodeKind::BackDeployedAttributeArguments, {label, colon, parsePlatformVersionItemList()});
  }
  if (name == "_originallyDefinedIn") {
    Token* label = expectIdentifier();
    Token* colon = expect(TokenKind::colon);
    // The module is normally a string literal; anything else is parsed as an expression.
    Node* module = at(TokenKind::stringQuote) ? parseStringLiteral() : parseExpression();
    Token* comma = expect(TokenKind::comma);
    return make(NodeKind::OriginallyDefinedInAttributeArguments,
                {label, colon, module, comma, parsePlatformVersionItemList()});
  }
  if (name == "_documentation") return parseDocumentationArguments();
  if (name == "_specialize") return parseSpecializeArguments();
  // An empty `@objc()` falls through to the labeled list instead of a selector.
  if (name == "objc" && !at(TokenKind::rightParen)) return parseObjCSelector();
  if (name == "differentiable") return parseDifferentiableArguments();
  if (name == "derivative" || name == "transpose") return parseDerivativeArguments();
  return parseLabeledExprList(TokenKind::rightParen);
}

Node* Parser::parseVersionTuple() {
  // A version such as `10.15` lexes as one floating literal, so the major part may be a float.
  // With no number at all, a missing integer literal takes its place.
  Token* major = at(TokenKind::integerLiteral) || at(TokenKind::floatingLiteral)
                     ? consume()
                     : expect(TokenKind::integerLiteral);
  std::size_t start = listStart();
  // A component is a `.` touching the previous token followed by an integer, so `.4` right after
  // `10.15` adds one component.
  while (at(TokenKind::period) && atAdjacent() && peekKind() == TokenKind::integerLiteral) {
    Token* period = consume();
    push(make(NodeKind::VersionComponent, {period, consume()}));
  }
  return make(NodeKind::VersionTuple, {major, finishList(NodeKind::VersionComponentList, start)});
}

Node* Parser::parsePlatformVersion() {
  Token* platform = expectIdentifier();
  // A bare platform such as `macOS` gets no version.
  Node* version =
      at(TokenKind::integerLiteral) || at(TokenKind::floatingLiteral) ? parseVersionTuple() : nullptr;
  return make(NodeKind::PlatformVersion, {platform, version});
}

Node* Parser::parsePlatformVersionItemList() {
  std::size_t start = listStart();
  // Only an identifier starts an item, and an item without a trailing comma ends the list.
  while (at(TokenKind::identifier)) {
    Node* version = parsePlatformVersion();
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::PlatformVersionItem, {version, comma}));
    if (!comma) break;
  }
  return finishList(NodeKind::PlatformVersionItemList, start);
}

Node* Parser::parseAvailabilityArgumentList() {
  std::size_t start = listStart();
  // `;` also ends the list, since in @_specialize it separates the availability list from the next
  // argument.
  while (!at(TokenKind::rightParen) && !at(TokenKind::endOfFile) && !at(TokenKind::semicolon)) {
    Node* argument;
    // Operator tokens such as `*` are taken as whole arguments.
    if (at(TokenKind::binaryOperator) || at(TokenKind::prefixOperator) || at(TokenKind::postfixOperator)) {
      argument = consume();
    } else if ((at(TokenKind::identifier) || isKeyword(kind())) && peekKind() == TokenKind::colon) {
      Token* label = consumeAs(TokenKind::identifier);
      Token* colon = consume();
      Node* value;
      if (at(TokenKind::stringQuote) || at(TokenKind::rawStringPoundDelimiter) ||
          at(TokenKind::multilineStringQuote)) {
        value = parseStringLiteral();
      } else if (at(TokenKind::integerLiteral) || at(TokenKind::floatingLiteral)) {
        value = parseVersionTuple();
      } else {
        // Any other value after the colon must be an identifier; otherwise a missing one is made.
        value = expectIdentifier();
      }
      argument = make(NodeKind::AvailabilityLabeledArgument, {label, colon, value});
    } else if (at(TokenKind::identifier)) {
      LexedToken next = peek();
      argument = next.kind == TokenKind::integerLiteral || next.kind == TokenKind::floatingLiteral
                     ? parsePlatformVersion()
                     : consume();
    } else if (isKeyword(kind())) {
      // A keyword standing alone is recast as an identifier.
      argument = consumeAs(TokenKind::identifier);
    } else {
      break;
    }
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::AvailabilityArgument, {argument, comma}));
    // A missing comma ends the list even before `)`, leaving the rest to the caller.
    if (!comma) break;
  }
  return finishList(NodeKind::AvailabilityArgumentList, start);
}

Node* Parser::parseWithRespectToArgument() {
  // Callers take this path only when the current token is `wrt`, which is consumed as an
  // identifier.
  Token* label = consumeAs(TokenKind::identifier);
  Token* colon = expect(TokenKind::colon);
  Node* arguments;
  // Each argument is a name, `self` or an integer index; anything else makes a missing identifier.
  auto parseArgumentToken = [&] {
    return at(TokenKind::identifier) || at(TokenKind::kw_self) || at(TokenKind::integerLiteral)
               ? consume()
               : expectIdentifier();
  };
  // The parenthesised form `wrt: (x, 1)` gives a list, possibly empty; the bare form `wrt: self`
  // gives a single argument with no comma.
  if (at(TokenKind::leftParen)) {
    Token* leftParen = consume();
    std::size_t start = listStart();
    while (!at(TokenKind::rightParen) && !at(TokenKind::endOfFile)) {
      Token* argument = parseArgumentToken();
      Token* comma = consumeIf(TokenKind::comma);
      push(make(NodeKind::DifferentiabilityArgument, {argument, comma}));
      if (!comma) break;
    }
    Node* list = finishList(NodeKind::DifferentiabilityArgumentList, start);
    arguments = make(NodeKind::DifferentiabilityArguments, {leftParen, list, expect(TokenKind::rightParen)});
  } else {
    arguments = make(NodeKind::DifferentiabilityArgument, {parseArgumentToken(), nullptr});
  }
  return make(NodeKind::DifferentiabilityWithRespectToArgument, {label, colon, arguments});
}

Node* Parser::parseDifferentiableArguments() {
  Token* kindSpecifier = nullptr;
  Token* kindComma = nullptr;
  // A leading identifier other than `wrt` is the kind specifier, as `reverse` in
  // `@differentiable(reverse, wrt: x)`.
  if (at(TokenKind::identifier) && text() != "wrt") {
    kindSpecifier = consume();
    kindComma = consumeIf(TokenKind::comma);
  }
  Node* wrt = nullptr;
  Token* wrtComma = nullptr;
  if (at(TokenKind::identifier) && text() == "wrt") {
    wrt = parseWithRespectToArgument();
    wrtComma = consumeIf(TokenKind::comma);
  }
  Node* whereClause = parseGenericWhereClauseIfPresent();
  return make(NodeKind::DifferentiableAttributeArguments,
              {kindSpecifier, kindComma, wrt, wrtComma, whereClause});
}

Node* Parser::parseDerivativeArguments() {
  // The first token is taken as the label whatever its text.
  Token* ofLabel = consumeAs(TokenKind::identifier);
  Token* colon = expect(TokenKind::colon);
  // A postfix expression covers qualified references such as `Type.method`.
  Node* original = parsePostfixExpression();
  Token* comma = consumeIf(TokenKind::comma);
  Node* wrt = at(TokenKind::identifier) && text() == "wrt" ? parseWithRespectToArgument() : nullptr;
  return make(NodeKind::DerivativeAttributeArguments, {ofLabel, colon, original, comma, wrt});
}

Node* Parser::parseSpecializeArguments() {
  std::size_t start = listStart();
  // This loop carries on after an argument with no separator. It stops only at `)`, at end of
  // file, or at a token that cannot start `label:`.
  while (!at(TokenKind::rightParen) && !at(TokenKind::endOfFile)) {
    if (at(TokenKind::kw_where)) {
      push(parseGenericWhereClause());
      continue;
    }
    if (!(atAnyKeywordOrIdentifier() && peekKind() == TokenKind::colon)) break;
    std::string_view label = text();
    Token* labelToken = consumeAs(TokenKind::identifier);
    Token* colon = consume();
    Node* value;
    Token* separator;
    // `availability:` holds an availability list, ended by `;` rather than a comma.
    if (label == "availability") {
      value = parseAvailabilityArgumentList();
      separator = consumeIf(TokenKind::semicolon);
    } else {
      // `target:` takes a postfix expression. A name right before a comma, as in `exported: true`,
      // is kept as one identifier token; any other value is a full expression.
      value = label == "target" ? parsePostfixExpression()
              : atAnyKeywordOrIdentifier() && peekKind() == TokenKind::comma
                  ? consumeAs(TokenKind::identifier)
                  : parseExpression();
      separator = consumeIf(TokenKind::comma);
    }
    push(make(NodeKind::LabeledSpecializeArgument, {labelToken, colon, value, separator}));
  }
  return finishList(NodeKind::SpecializeAttributeArgumentList, start);
}

Node* Parser::parseObjCSelector() {
  std::size_t start = listStart();
  while (!at(TokenKind::rightParen) && !at(TokenKind::endOfFile)) {
    // A piece is a name, a colon, or both, so `@objc(foo:bar:)` gives `foo:` and `bar:`. A token
    // that is neither ends the list.
    Token* name = atAnyKeywordOrIdentifier() ? consumeAs(TokenKind::identifier) : nullptr;
    Token* colon = consumeIf(TokenKind::colon);
    if (!name && !colon) break;
    push(make(NodeKind::ObjCSelectorPiece, {name, colon}));
  }
  return finishList(NodeKind::ObjCSelectorPieceList, start);
}

Node* Parser::parseDocumentationArguments() {
  std::size_t start = listStart();
  while (atAnyKeywordOrIdentifier()) {
    Token* label = consumeAs(TokenKind::identifier);
    Token* colon = expect(TokenKind::colon);
    // A value is a string literal or a name; unlike the label, a keyword value keeps its own token
    // kind.
    Node* value = at(TokenKind::stringQuote) ? parseStringLiteral()
                  : atAnyKeywordOrIdentifier()
                      ? consumeAs(at(TokenKind::identifier) ? TokenKind::identifier : kind())
                      : expectIdentifier();
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::DocumentationAttributeArgument, {label, colon, value, comma}));
    if (!comma) break;
  }
  return finishList(NodeKind::DocumentationAttributeArgumentList, start);
}

}  // namespace tresslo::syntax
