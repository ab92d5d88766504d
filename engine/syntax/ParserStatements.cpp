/*
 * Parses statements and the blocks that hold them, including control flow, `if`/`switch`
 * expressions, `do`/`catch`, `for` loops and condition lists. parseCodeBlockItemList repeatedly
 * calls parseCodeBlockItem, which chooses an `#if` block, a declaration or parseStatement, until
 * atItemListEnd reports the end for its ItemContext. Parsers for conditions, switch subjects,
 * catch items and `for` sequences set expressionContext_.noTrailingClosure, so that a following
 * `{` opens the body instead of a closure, and restore the saved context before returning. The
 * lookahead helpers here either only peek or rewind to a checkpoint, leaving the position
 * unchanged.
 */
#include "syntax/Parser.h"

namespace tresslo::syntax {

// `}` ends every list except the top level. `#elseif`, `#else` and `#endif` end it only inside an
// `#if` body. `case`, `default` and `@unknown` end it only inside a switch case body.
bool Parser::atItemListEnd(ItemContext context) const {
  switch (kind()) {
    case TokenKind::endOfFile:
      return true;
    case TokenKind::rightBrace:
      return context != ItemContext::topLevel;
    case TokenKind::poundElseif:
    case TokenKind::poundElse:
    case TokenKind::poundEndif:
      return ifConfigDepth_ > 0;
    case TokenKind::kw_case:
    case TokenKind::kw_default:
      return context == ItemContext::switchCase;
    case TokenKind::atSign:
      return context == ItemContext::switchCase && textOf(peek()) == "unknown";
    default:
      return false;
  }
}

// Junk skipping stops at the next line start; outside the top level it also stops at `}`, so the
// enclosing block can still close.
Parser::StopPredicate Parser::unexpectedItemEnd(ItemContext context) {
  if (context == ItemContext::topLevel) return [](Parser& parser) { return parser.atStartOfLine(); };
  return [](Parser& parser) { return parser.atStartOfLine() || parser.at(TokenKind::rightBrace); };
}

Node* Parser::parseCodeBlockItemList(ItemContext context) {
  std::size_t start = listStart();
  // Starts true so that the first item needs no preceding line break.
  bool previousEndedLine = true;
  while (!atItemListEnd(context)) {
    // In a case body, an `#if` whose next line begins with `case`, `default` or `@` holds more
    // cases, so the body stops here and parseSwitchCaseList takes the `#if`.
    if (context == ItemContext::switchCase && at(TokenKind::poundIf) &&
        ifConfigStartsWith([](TokenKind kind, std::string_view) {
          return kind == TokenKind::kw_case || kind == TokenKind::kw_default || kind == TokenKind::atSign;
        })) {
      break;
    }
    // Reports two items on one line with no semicolon between them.
    if (!previousEndedLine && !atStartOfLine())
      diagnose(DiagnosticID::consecutiveStatements, current_.textStart());
    // The start offset detects an item parser that consumed nothing; without the check the loop
    // would retry the same token.
    std::uint32_t before = current_.textStart();
    Node* item = parseCodeBlockItem(context);
    if (current_.textStart() == before && !at(TokenKind::endOfFile)) {
      // Nothing parsed: keep the rest of the line so that the loop moves on.
      item = make(NodeKind::CodeBlockItem,
                  {consumeUnexpected(unexpectedItemEnd(context), true, false), nullptr});
    }
    push(item);
    // Child 1 is the semicolon, so an item ended by `;` lets the next item share its line.
    previousEndedLine = item->child(1) != nullptr;
  }
  return finishList(NodeKind::CodeBlockItemList, start);
}

Node* Parser::parseCodeBlockItem(ItemContext context) {
  Node* content;
  if (at(TokenKind::poundIf) && !atAttributeIfConfig()) {
    content = parseIfConfigDecl(IfConfigContent::statements);
  } else if (at(TokenKind::poundElseif) || at(TokenKind::poundElse) || at(TokenKind::poundEndif) ||
             at(TokenKind::rightBrace) || at(TokenKind::rightParen) || at(TokenKind::rightSquare) ||
             at(TokenKind::kw_case) || at(TokenKind::kw_default)) {
    content = consumeUnexpected(unexpectedItemEnd(context), true, false);
  } else if (atDeclStart(context == ItemContext::members)) {
    content = parseDecl();
  } else {
    content = parseStatement();
  }
  // The optional `;` is stored as child 1, which parseCodeBlockItemList reads.
  Token* semicolon = consumeIf(TokenKind::semicolon);
  return make(NodeKind::CodeBlockItem, {content, semicolon});
}

bool Parser::atStatementKeyword() const {
  switch (kind()) {
    case TokenKind::kw_if: case TokenKind::kw_guard: case TokenKind::kw_while: case TokenKind::kw_repeat:
    case TokenKind::kw_for: case TokenKind::kw_switch: case TokenKind::kw_do: case TokenKind::kw_return:
    case TokenKind::kw_throw: case TokenKind::kw_break: case TokenKind::kw_continue:
    case TokenKind::kw_fallthrough: case TokenKind::kw_defer:
      return true;
    default:
      return false;
  }
}

bool Parser::atLabeledStatement() {
  // Looks two tokens ahead: `outer: for x in xs` is a labeled statement, while `x: 1` is not;
  // rewinding keeps the check free of side effects.
  if (!at(TokenKind::identifier) || peekKind() != TokenKind::colon) return false;
  Checkpoint saved = checkpoint();
  advance();
  advance();
  bool labeled = at(TokenKind::kw_for) || at(TokenKind::kw_while) || at(TokenKind::kw_repeat) ||
                 at(TokenKind::kw_if) || at(TokenKind::kw_switch) || at(TokenKind::kw_do);
  rewind(saved);
  return labeled;
}

// Checks the token after the current one, which must sit on the same line and be able to begin an
// expression. This separates contextual words such as `yield` and `then` used as keywords from
// plain identifiers.
bool Parser::canStartExpressionOnSameLine() {
  LexedToken next = peek();
  if (next.atStartOfLine) return false;
  switch (next.kind) {
    case TokenKind::identifier:
    case TokenKind::dollarIdentifier:
    case TokenKind::integerLiteral:
    case TokenKind::floatingLiteral:
    case TokenKind::stringQuote:
    case TokenKind::multilineStringQuote:
    case TokenKind::rawStringPoundDelimiter:
    case TokenKind::kw_self:
    case TokenKind::kw_Self:
    case TokenKind::kw_super:
    case TokenKind::kw_true:
    case TokenKind::kw_false:
    case TokenKind::kw_nil:
    case TokenKind::prefixOperator:
    case TokenKind::prefixAmpersand:
    case TokenKind::leftSquare:
    case TokenKind::kw_try:
    case TokenKind::kw_if:
    case TokenKind::kw_switch:
    case TokenKind::pound:
    case TokenKind::backslash:
    case TokenKind::editorPlaceholder:
    case TokenKind::regexLiteral:
      return true;
    default:
      return false;
  }
}

Node* Parser::parseStatement() {
  DepthGuard guard(*this);
  // Past the depth limit, recoverTooDeep builds the result instead of recursing further.
  if (guard.tooDeep()) return recoverTooDeep();
  switch (kind()) {
    case TokenKind::kw_if:
    case TokenKind::kw_switch:
      // `if` and `switch` are expressions; as statements they are wrapped.
      return make(NodeKind::ExpressionStmt, {parseExpression()});
    case TokenKind::kw_guard: {
      Token* guardKeyword = consume();
      Node* conditions = parseConditionElementList();
      Token* elseKeyword = expect(TokenKind::kw_else);
      return make(NodeKind::GuardStmt, {guardKeyword, conditions, elseKeyword, parseCodeBlock()});
    }
    case TokenKind::kw_while: {
      Token* whileKeyword = consume();
      Node* conditions = parseConditionElementList();
      return make(NodeKind::WhileStmt, {whileKeyword, conditions, parseCodeBlock()});
    }
    case TokenKind::kw_repeat: {
      // A `repeat` not followed by `{` is not a loop; it falls through and is parsed as an
      // expression statement.
      if (peekKind() != TokenKind::leftBrace) break;
      Token* repeatKeyword = consume();
      Node* body = parseCodeBlock();
      Token* whileKeyword = expect(TokenKind::kw_while);
      return make(NodeKind::RepeatStmt, {repeatKeyword, body, whileKeyword, parseExpression()});
    }
    case TokenKind::kw_for:
      return parseForStmt();
    case TokenKind::kw_do:
      return parseDoStmt();
    case TokenKind::kw_return: {
      Token* returnKeyword = consume();
      // As in Swift, the value may start on the next line unless a statement or declaration starts there.
      bool hasValue = !at(TokenKind::rightBrace) && !at(TokenKind::semicolon) && !at(TokenKind::endOfFile) &&
                      !at(TokenKind::kw_case) && !at(TokenKind::kw_default) && !at(TokenKind::poundEndif) &&
                      !at(TokenKind::poundElse) && !at(TokenKind::poundElseif) &&
                      (!atStartOfLine() || !(atStatementKeyword() || at(TokenKind::poundIf) ||
                                             atLabeledStatement() || atDeclStart(false)));
      // For example, `return` followed by `x + 1` on the next line returns that value, while
      // `return` followed by `if c {` on the next line, or by `}`, returns nothing.
      return make(NodeKind::ReturnStmt, {returnKeyword, hasValue ? parseExpression() : nullptr});
    }
    case TokenKind::kw_throw: {
      Token* throwKeyword = consume();
      return make(NodeKind::ThrowStmt, {throwKeyword, parseExpression()});
    }
    case TokenKind::kw_break:
    case TokenKind::kw_continue: {
      NodeKind nodeKind = at(TokenKind::kw_break) ? NodeKind::BreakStmt : NodeKind::ContinueStmt;
      Token* keyword = consume();
      // A label must be on the same line, so `break` followed by a name on the next line leaves
      // that name as a new statement.
      Token* label = at(TokenKind::identifier) && !atStartOfLine() ? consume() : nullptr;
      return make(nodeKind, {keyword, label});
    }
    case TokenKind::kw_fallthrough:
      return make(NodeKind::FallThroughStmt, {consume()});
    case TokenKind::kw_defer: {
      Token* deferKeyword = consume();
      return make(NodeKind::DeferStmt, {deferKeyword, parseCodeBlock()});
    }
    case TokenKind::identifier:
      if (atLabeledStatement()) {
        Token* label = consume();
        Token* colon = consume();
        return make(NodeKind::LabeledStmt, {label, colon, parseStatement()});
      }
      // `yield` is a keyword only inside a yielding accessor, and only when an expression or `(`
      // follows on the same line.
      if (inYieldingAccessor_ && atContextual(TokenKind::kw_yield) &&
          (canStartExpressionOnSameLine() || peekKind() == TokenKind::leftParen)) {
        Token* yieldKeyword = consumeAs(TokenKind::kw_yield);
        return make(NodeKind::YieldStmt, {yieldKeyword, parseExpression()});
      }
      // `discard` counts only when `self` follows it on the same line.
      if (atContextual(TokenKind::kw_discard) && peekKind() == TokenKind::kw_self && !peek().atStartOfLine) {
        Token* discardKeyword = consumeAs(TokenKind::kw_discard);
        return make(NodeKind::DiscardStmt, {discardKeyword, parseExpression()});
      }
      // `then` is recognized only when the experimental feature is enabled and an expression
      // follows on the same line.
      if (features_.contains(ExperimentalFeature::thenStatements) && atContextual(TokenKind::kw_then) &&
          canStartExpressionOnSameLine()) {
        Token* thenKeyword = consumeAs(TokenKind::kw_then);
        return make(NodeKind::ThenStmt, {thenKeyword, parseExpression()});
      }
      break;
    default:
      break;
  }
  // Everything else, including identifiers that matched none of the forms above, becomes an
  // expression statement.
  return make(NodeKind::ExpressionStmt, {parseExpression()});
}

Node* Parser::parseCodeBlock() {
  ExpressionContext saved = expressionContext_;
  // Resetting the context keeps flags such as noTrailingClosure from an enclosing condition out of
  // the block's statements.
  expressionContext_ = {};
  Token* leftBrace = expect(TokenKind::leftBrace);
  // If `{` is missing, no statements are parsed and `}` is recorded as missing without consuming
  // anything, leaving the following tokens to the caller.
  Node* statements = leftBrace->isPresent() ? parseCodeBlockItemList(ItemContext::codeBlock)
                                            : emptyList(NodeKind::CodeBlockItemList);
  Token* rightBrace = leftBrace->isPresent() ? expect(TokenKind::rightBrace) : missing(TokenKind::rightBrace);
  expressionContext_ = saved;
  return make(NodeKind::CodeBlock, {leftBrace, statements, rightBrace});
}

Node* Parser::parseIfExpr() {
  DepthGuard guard(*this);
  if (guard.tooDeep()) return recoverTooDeep();
  // An `else if` chain is a sequence, not nesting: its links are read in a loop, so its length does not count
  // against the depth limit, and the nested nodes are built from the last link back.
  struct Link {
    Token* ifKeyword;
    Node* conditions;
    Node* body;
    Token* elseKeyword;
  };
  std::vector<Link> links;
  Node* elseBody = nullptr;
  while (true) {
    // Unchecked: the caller stands at `if` on entry, and the loop repeats only when `else` is
    // followed by `if`.
    Token* ifKeyword = consume();
    Node* conditions = parseConditionElementList();
    Node* body = parseCodeBlock();
    Token* elseKeyword = consumeIf(TokenKind::kw_else);
    links.push_back({ifKeyword, conditions, body, elseKeyword});
    if (!elseKeyword) break;
    if (!at(TokenKind::kw_if)) {
      elseBody = parseCodeBlock();
      break;
    }
  }
  // For `if a {} else if b {} else {}`, the links hold a and b and elseBody holds the last block.
  // The reverse walk builds IfExpr(b, …, block) first and then IfExpr(a, …, that node).
  for (auto link = links.rbegin(); link != links.rend(); ++link)
    elseBody =
        make(NodeKind::IfExpr, {link->ifKeyword, link->conditions, link->body, link->elseKeyword, elseBody});
  return elseBody;
}

Node* Parser::parseSwitchExpr() {
  Token* switchKeyword = consume();
  ExpressionContext saved = expressionContext_;
  // Stops the subject from taking the case block `{` as a trailing closure.
  expressionContext_.noTrailingClosure = true;
  Node* subject = parseExpression();
  // Cases start from a default context, not from the caller's; the saved context is restored
  // afterwards.
  expressionContext_ = {};
  Token* leftBrace = expect(TokenKind::leftBrace);
  Node* cases = leftBrace->isPresent() ? parseSwitchCaseList() : emptyList(NodeKind::SwitchCaseList);
  Token* rightBrace = leftBrace->isPresent() ? expect(TokenKind::rightBrace) : missing(TokenKind::rightBrace);
  expressionContext_ = saved;
  return make(NodeKind::SwitchExpr, {switchKeyword, subject, leftBrace, cases, rightBrace});
}

Node* Parser::parseSwitchCaseList() {
  std::size_t start = listStart();
  while (!at(TokenKind::rightBrace) && !at(TokenKind::endOfFile)) {
    // Inside an `#if` body these directives end the case list, so that the enclosing if-config
    // parser can take them.
    if ((at(TokenKind::poundElseif) || at(TokenKind::poundElse) || at(TokenKind::poundEndif)) &&
        ifConfigDepth_ > 0)
      break;
    if (at(TokenKind::poundIf)) {
      push(parseIfConfigDecl(IfConfigContent::switchCases));
    } else if (at(TokenKind::kw_case) || at(TokenKind::kw_default) || at(TokenKind::atSign)) {
      push(parseSwitchCase());
    } else {
      // Unrecognized tokens are skipped as one unexpected node, up to the next `case`, `default`
      // or `#` directive.
      push(consumeUnexpected(
          [](Parser& parser) {
            return parser.kind() == TokenKind::kw_case || parser.kind() == TokenKind::kw_default ||
                   parser.kind() == TokenKind::poundIf || parser.kind() == TokenKind::poundEndif ||
                   parser.kind() == TokenKind::poundElse || parser.kind() == TokenKind::poundElseif;
          },
          true));
    }
  }
  return finishList(NodeKind::SwitchCaseList, start);
}

Node* Parser::parseSwitchCase() {
  Node* attribute = at(TokenKind::atSign) ? parseAttribute() : nullptr;
  Node* label;
  if (at(TokenKind::kw_default)) {
    Token* defaultKeyword = consume();
    label = make(NodeKind::SwitchDefaultLabel, {defaultKeyword, expect(TokenKind::colon)});
  } else {
    Token* caseKeyword = expect(TokenKind::kw_case);
    std::size_t start = listStart();
    // Items are separated by commas. A missing comma ends the list, and after a comma the loop
    // also stops at `:` or end of file, so `case a, :` keeps its trailing comma.
    do {
      Node* pattern = parseMatchingPattern();
      Node* whereClause = at(TokenKind::kw_where) ? parseWhereClause() : nullptr;
      Token* comma = consumeIf(TokenKind::comma);
      push(make(NodeKind::SwitchCaseItem, {pattern, whereClause, comma}));
      if (!comma) break;
    } while (!at(TokenKind::colon) && !at(TokenKind::endOfFile));
    Node* items = finishList(NodeKind::SwitchCaseItemList, start);
    label = make(NodeKind::SwitchCaseLabel, {caseKeyword, items, expect(TokenKind::colon)});
  }
  // The body stops at the next `case`, `default` or `@unknown`, because the list is parsed in the
  // switchCase context.
  Node* statements = parseCodeBlockItemList(ItemContext::switchCase);
  return make(NodeKind::SwitchCase, {attribute, label, statements});
}

Node* Parser::parseDoStmt() {
  Token* doKeyword = consume();
  Node* throwsClause = nullptr;
  // `do throws` may name an error type in parentheses; without `(`, the type and both parentheses
  // are null.
  if (at(TokenKind::kw_throws)) {
    Token* throwsKeyword = consume();
    Token* leftParen = consumeIf(TokenKind::leftParen);
    Node* type = leftParen ? parseType() : nullptr;
    Token* rightParen = leftParen ? expect(TokenKind::rightParen) : nullptr;
    throwsClause = make(NodeKind::ThrowsClause, {throwsKeyword, leftParen, type, rightParen});
  }
  Node* body = parseCodeBlock();
  return make(NodeKind::DoStmt, {doKeyword, throwsClause, body, parseCatchClauses()});
}

Node* Parser::parseCatchClauses() {
  std::size_t start = listStart();
  while (at(TokenKind::kw_catch)) {
    Token* catchKeyword = consume();
    ExpressionContext saved = expressionContext_;
    // Catch patterns and `where` clauses must not take the body `{` as a trailing closure.
    expressionContext_.noTrailingClosure = true;
    std::size_t items = listStart();
    while (!at(TokenKind::leftBrace) && !at(TokenKind::endOfFile)) {
      // An item may be only a `where` clause with a null pattern; `catch {` yields an empty item
      // list because the loop ends at `{`.
      Node* pattern = at(TokenKind::kw_where) ? nullptr : parseMatchingPattern();
      Node* whereClause = at(TokenKind::kw_where) ? parseWhereClause() : nullptr;
      Token* comma = consumeIf(TokenKind::comma);
      push(make(NodeKind::CatchItem, {pattern, whereClause, comma}));
      if (!comma) break;
    }
    Node* catchItems = finishList(NodeKind::CatchItemList, items);
    expressionContext_ = saved;
    push(make(NodeKind::CatchClause, {catchKeyword, catchItems, parseCodeBlock()}));
  }
  return finishList(NodeKind::CatchClauseList, start);
}

Node* Parser::parseForStmt() {
  Token* forKeyword = consume();
  Token* tryKeyword = consumeIf(TokenKind::kw_try);
  Token* awaitKeyword = consumeContextualIf(TokenKind::kw_await);
  Token* caseKeyword = consumeIf(TokenKind::kw_case);
  // `for case` takes a matching pattern; a plain `for` takes a binding pattern.
  Node* pattern = caseKeyword ? parseMatchingPattern() : parseBindingPattern();
  Node* typeAnnotation = at(TokenKind::colon) ? parseTypeAnnotation() : nullptr;
  Token* inKeyword = expect(TokenKind::kw_in);
  ExpressionContext saved = expressionContext_;
  // Covers both the sequence and the `where` clause, so that the `{` after them opens the loop
  // body.
  expressionContext_.noTrailingClosure = true;
  Node* sequence = parseExpression();
  Node* whereClause = at(TokenKind::kw_where) ? parseWhereClause() : nullptr;
  expressionContext_ = saved;
  return make(NodeKind::ForStmt, {forKeyword, tryKeyword, awaitKeyword, caseKeyword, pattern, typeAnnotation,
                                  inKeyword, sequence, whereClause, parseCodeBlock()});
}

Node* Parser::parseWhereClause() {
  Token* whereKeyword = consume();
  return make(NodeKind::WhereClause, {whereKeyword, parseExpression()});
}

Node* Parser::parseConditionElementList() {
  ExpressionContext saved = expressionContext_;
  expressionContext_.noTrailingClosure = true;
  std::size_t start = listStart();
  // At least one condition is always parsed, even when the body's `{` follows immediately.
  while (true) {
    Node* condition = parseConditionElement();
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::ConditionElement, {condition, comma}));
    if (!comma) break;
  }
  expressionContext_ = saved;
  return finishList(NodeKind::ConditionElementList, start);
}

Node* Parser::parseConditionElement() {
  if (at(TokenKind::kw_let) || at(TokenKind::kw_var) || atContextual(TokenKind::kw_inout)) {
    Token* specifier = consume();
    Node* pattern = parseBindingPattern();
    Node* typeAnnotation = at(TokenKind::colon) ? parseTypeAnnotation() : nullptr;
    // The initializer is optional here, allowing the shorthand `if let x {`.
    Node* initializer = at(TokenKind::equal) ? parseInitializerClause() : nullptr;
    return make(NodeKind::OptionalBindingCondition, {specifier, pattern, typeAnnotation, initializer});
  }
  if (at(TokenKind::kw_case)) {
    Token* caseKeyword = consume();
    Node* pattern = parseMatchingPattern();
    Node* typeAnnotation = at(TokenKind::colon) ? parseTypeAnnotation() : nullptr;
    // `case` requires `= value`; if `=` is absent, a missing `=` from expect and a MissingExpr
    // fill the slot.
    Node* initializer =
        at(TokenKind::equal)
            ? parseInitializerClause()
            : make(NodeKind::InitializerClause,
                   {expect(TokenKind::equal), make(NodeKind::MissingExpr, {missing(TokenKind::identifier)})});
    return make(NodeKind::MatchingPatternCondition, {caseKeyword, pattern, typeAnnotation, initializer});
  }
  if (at(TokenKind::poundAvailable) || at(TokenKind::poundUnavailable)) {
    Token* keyword = consume();
    Token* leftParen = expect(TokenKind::leftParen);
    Node* arguments = parseAvailabilityArgumentList();
    return make(NodeKind::AvailabilityCondition,
                {keyword, leftParen, arguments, expect(TokenKind::rightParen)});
  }
  return parseExpression();
}

// Steps past `#if`, skips the rest of its line (at most lookaheadLimit tokens), tests the first
// token found there, then rewinds to the checkpoint. If the budget runs out, the predicate sees a
// token from mid-line.
bool Parser::ifConfigStartsWith(bool (*predicate)(TokenKind, std::string_view)) {
  Checkpoint saved = checkpoint();
  advance();
  std::uint32_t budget = lookaheadLimit;
  while (!atStartOfLine() && !at(TokenKind::endOfFile) && budget-- > 0) advance();
  bool result = predicate(kind(), text());
  rewind(saved);
  return result;
}

}  // namespace tresslo::syntax
