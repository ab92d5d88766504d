/*
 * Parses expressions into syntax nodes. Each expression is a flat sequence of operands and infix
 * operators that is left unfolded, with no precedence applied. An operand is built from prefix
 * keywords and operators wrapped around a primary expression, followed by postfix suffixes such as
 * member access, calls, subscripts, trailing closures and unwraps. Three pieces of state are
 * shared by every method here. `expressionContext_` holds flags that each nested construct saves,
 * changes and restores. `scratch_` is a stack that lists are built on through
 * listStart/push/finishList. Checkpoint/rewind lets a bounded lookahead decide between readings
 * without consuming tokens.
 */
#include "syntax/Parser.h"

namespace tresslo::syntax {

namespace {

// True for the tokens that can follow an operator used as a value, as in `reduce(0, +)`. An
// operator followed by one of them is a reference to the operator, not an operator applied to an
// operand.
bool endsOperatorReference(TokenKind kind) {
  return kind == TokenKind::comma || kind == TokenKind::rightParen || kind == TokenKind::rightSquare ||
         kind == TokenKind::colon;
}

// Whether the token lexed from `offset` on can be a colon: one starts there, or trivia that may hide one.
// Lets a lookahead for `:` give up without lexing.
bool mayBeColonAt(std::string_view source, std::uint32_t offset) {
  // Past the end of the source there is no token, so there cannot be a colon.
  if (offset >= source.size()) return false;
  auto c = static_cast<unsigned char>(source[offset]);
  // Whitespace and control bytes, any byte from 0x7F up (which includes every UTF-8 lead byte),
  // `/` (a comment), `#` and `\` may begin trivia that hides a colon. The answer is "maybe" for
  // them, so the result is only ever a cheap, conservative filter.
  return c == ':' || c <= ' ' || c >= 0x7F || c == '/' || c == '#' || c == '\\';
}

}  // namespace

// Installs `context` for exactly one expression and puts the caller's context back afterward, so
// nested calls don't leak flags outward.
Node* Parser::parseExpressionWith(ExpressionContext context) {
  ExpressionContext saved = expressionContext_;
  expressionContext_ = context;
  Node* expression = parseExpression();
  expressionContext_ = saved;
  return expression;
}

// Collects element (operator element)* on scratch_ without folding. For `a + b * c` the ExprList
// is [a, +, b, *, c], and a lone element is returned unwrapped.
Node* Parser::parseExpression() {
  DepthGuard guard(*this);
  // Past the nesting limit, the parser recovers instead of recursing further.
  if (guard.tooDeep()) return recoverTooDeep();
  // Marks the current scratch_ height. Everything pushed above it belongs to this expression, and
  // finishList gathers it back down to this mark.
  std::size_t start = listStart();
  push(parseSequenceElement());
  // When the context stops at line starts, an operator that begins a new line ends the expression
  // rather than continuing it.
  while (!(expressionContext_.stopAtLineStart && atStartOfLine())) {
    Node* op = parseInfixOperator();
    if (!op) break;
    push(op);
    // The operand of `as` and `is` is a type, not an expression, so it is parsed with parseType
    // and wrapped in a TypeExpr to sit in the sequence.
    if (op->is(NodeKind::UnresolvedAsExpr) || op->is(NodeKind::UnresolvedIsExpr)) {
      push(make(NodeKind::TypeExpr, {parseType()}));
    } else {
      push(parseSequenceElement());
    }
  }
  // With one element pushed, popping it returns scratch_ to `start` exactly as finishList would,
  // without building a one-item SequenceExpr.
  if (scratch_.size() - start == 1) {
    Node* only = scratch_.back();
    scratch_.pop_back();
    return only;
  }
  return make(NodeKind::SequenceExpr, {finishList(NodeKind::ExprList, start)});
}

// Returns the node for an operator that continues the sequence, or nullptr to end it. On every
// nullptr path the current token is left unconsumed.
Node* Parser::parseInfixOperator() {
  switch (kind()) {
    case TokenKind::binaryOperator:
      // The operator is followed by `,`, `)`, `]` or `:`, so it is not applied infix; the sequence
      // ends before it.
      if (endsOperatorReference(peekKind())) return nullptr;
      return make(NodeKind::BinaryOperatorExpr, {consume()});
    case TokenKind::equal:
      // In `case .some(let x) = value` the `=` ends the pattern.
      if (expressionContext_.pattern) return nullptr;
      return make(NodeKind::AssignmentExpr, {consume()});
    // For `a ? b : c` this node holds `?`, `b` and `:`. The `c` is pushed afterward by
    // parseExpression as an ordinary element.
    case TokenKind::infixQuestionMark: {
      Token* questionMark = consume();
      ExpressionContext saved = expressionContext_;
      // Between `?` and `:` a line break cannot end the statement, so the middle expression
      // ignores stopAtLineStart; the outer context is restored before the colon.
      expressionContext_.stopAtLineStart = false;
      Node* thenExpression = parseExpression();
      expressionContext_ = saved;
      return make(NodeKind::UnresolvedTernaryExpr, {questionMark, thenExpression, expect(TokenKind::colon)});
    }
    case TokenKind::kw_as: {
      Token* asKeyword = consume();
      // `as?` and `as!` take the mark only when it is directly attached to the keyword; a detached
      // `?` or `!` is left for later parsing.
      Token* mark = (at(TokenKind::postfixQuestionMark) || at(TokenKind::exclamationMark)) && atAdjacent()
                        ? consume()
                        : nullptr;
      return make(NodeKind::UnresolvedAsExpr, {asKeyword, mark});
    }
    case TokenKind::kw_is:
      return make(NodeKind::UnresolvedIsExpr, {consume()});
    // A bare `->` in an expression has no effect specifiers, so that slot is null.
    case TokenKind::arrow:
      return make(NodeKind::ArrowExpr, {nullptr, consume()});
    case TokenKind::kw_throws: {
      // `throws -> T` in expression position: the effects are parsed first, then an arrow is
      // required.
      Node* effects = parseEffectSpecifiers();
      return make(NodeKind::ArrowExpr, {effects, expect(TokenKind::arrow)});
    }
    case TokenKind::identifier:
      // `async` is only a contextual keyword. It forms an arrow only when `->` or `throws`
      // follows; otherwise it is an identifier that ends the sequence here.
      if (atContextual(TokenKind::kw_async)) {
        LexedToken next = peek();
        if (next.kind == TokenKind::arrow || next.kind == TokenKind::kw_throws) {
          Node* effects = parseEffectSpecifiers();
          return make(NodeKind::ArrowExpr, {effects, expect(TokenKind::arrow)});
        }
      }
      return nullptr;
    default:
      return nullptr;
  }
}

// Parses one operand: any prefix keyword or operator wraps a recursive call, and everything else
// falls through to a postfix expression.
Node* Parser::parseSequenceElement() {
  DepthGuard guard(*this);
  if (guard.tooDeep()) return recoverTooDeep();
  // `await` may have its operand on the next line; the other contextual keywords need it on the keyword's line.
  auto keywordApplies = [&](TokenKind keyword) {
    // Decides whether a contextual keyword really is a prefix by looking at the token after it. A
    // token that could only follow a plain name, such as in `await.x` or `copy = 1`, makes the
    // word an ordinary identifier.
    LexedToken next = peek();
    if (next.atStartOfLine && keyword != TokenKind::kw_await) return false;
    switch (next.kind) {
      case TokenKind::period:
      case TokenKind::equal:
      case TokenKind::colon:
      case TokenKind::comma:
      case TokenKind::rightParen:
      case TokenKind::rightSquare:
      case TokenKind::rightBrace:
      case TokenKind::endOfFile:
      case TokenKind::binaryOperator:
      case TokenKind::postfixQuestionMark:
      case TokenKind::exclamationMark:
      case TokenKind::postfixOperator:
      case TokenKind::infixQuestionMark:
      case TokenKind::semicolon:
        return false;
      // `await (a, b)` awaits a tuple; `await(a)` calls a function of that name.
      case TokenKind::leftParen:
      case TokenKind::leftSquare:
        // The keyword is a prefix only when whitespace separates it from the bracket; adjacent, it
        // is a call or subscript of an identifier with that spelling.
        return next.textStart() != current_.textEnd();
      default:
        return true;
    }
  };
  switch (kind()) {
    // `try`, `try?` and `try!` cover only the next operand. In `try a + b` the TryExpr holds `a`
    // and `+ b` continues the sequence.
    case TokenKind::kw_try: {
      Token* tryKeyword = consume();
      Token* mark = (at(TokenKind::postfixQuestionMark) || at(TokenKind::exclamationMark)) && atAdjacent()
                        ? consume()
                        : nullptr;
      return make(NodeKind::TryExpr, {tryKeyword, mark, parseSequenceElement()});
    }
    case TokenKind::identifier: {
      // Each row pairs a contextual keyword with the node it produces. The first row whose keyword
      // matches decides the case, and a failed check breaks out so the word is parsed as a name.
      static constexpr std::pair<TokenKind, NodeKind> prefixKeywords[] = {
          {TokenKind::kw_await, NodeKind::AwaitExpr},      {TokenKind::kw_unsafe, NodeKind::UnsafeExpr},
          {TokenKind::kw_consume, NodeKind::ConsumeExpr},  {TokenKind::kw_copy, NodeKind::CopyExpr},
          {TokenKind::kw_each, NodeKind::PackElementExpr}, {TokenKind::kw_borrow, NodeKind::BorrowExpr},
      };
      for (auto [keyword, nodeKind] : prefixKeywords) {
        if (!atContextual(keyword)) continue;
        // `borrow` is a prefix only inside attribute arguments.
        if (keyword == TokenKind::kw_borrow && !expressionContext_.attributeArguments) break;
        if (!keywordApplies(keyword)) break;
        // `consume`, `copy`, `each` and `borrow` need a name-like operand (identifier, `self` or
        // `$name`); `await` and `unsafe` accept any operand.
        bool needsName = keyword != TokenKind::kw_await && keyword != TokenKind::kw_unsafe;
        TokenKind next = peekKind();
        if (needsName && next != TokenKind::identifier && next != TokenKind::kw_self &&
            next != TokenKind::dollarIdentifier)
          break;
        // The token is retagged from identifier to its keyword kind so the tree records the role
        // it played.
        Token* keywordToken = consumeAs(keyword);
        return make(nodeKind, {keywordToken, parseSequenceElement()});
      }
      break;
    }
    // `repeat` prefixes any operand as a pack expansion.
    case TokenKind::kw_repeat: {
      Token* repeatKeyword = consume();
      return make(NodeKind::PackExpansionExpr, {repeatKeyword, parseSequenceElement()});
    }
    case TokenKind::prefixOperator: {
      // An operator followed by a terminator is an operator reference; breaking lets
      // parsePrimaryExpression build it as a name.
      if (endsOperatorReference(peekKind())) break;
      Token* op = consume();
      return make(NodeKind::PrefixOperatorExpr, {op, parseSequenceElement()});
    }
    // `&x` is parsed as an in-out operand around the following element.
    case TokenKind::prefixAmpersand: {
      Token* ampersand = consume();
      return make(NodeKind::InOutExpr, {ampersand, parseSequenceElement()});
    }
    case TokenKind::backslash:
      return parseKeyPathExpr();
    default:
      break;
  }
  return parsePostfixExpression();
}

// For `a.b(c)!` the base `a` is parsed first; the suffix loop then wraps it as
// ForceUnwrap(FunctionCall(MemberAccess(a, b))).
Node* Parser::parsePostfixExpression() { return parsePostfixSuffixes(parsePrimaryExpression()); }

// Each loop pass wraps `base` in one more suffix node, and the loop returns once no suffix
// applies.
Node* Parser::parsePostfixSuffixes(Node* base) {
  while (true) {
    if (expressionContext_.stopAtLineStart && atStartOfLine()) break;
    switch (kind()) {
      case TokenKind::period:
        base = parseMemberAccess(base);
        continue;
      case TokenKind::leftParen:
      case TokenKind::leftSquare: {
        // A bracket that starts a line begins a new statement instead.
        if (atStartOfLine()) return base;
        bool call = at(TokenKind::leftParen);
        TokenKind closer = call ? TokenKind::rightParen : TokenKind::rightSquare;
        ExpressionContext saved = expressionContext_;
        // Inside the brackets, only `pattern` and `attributeArguments` carry over. Every other
        // flag takes its default, so line starts and trailing closures behave normally within the
        // arguments.
        expressionContext_ = {.pattern = saved.pattern, .attributeArguments = saved.attributeArguments};
        Token* opener = consume();
        Node* arguments = parseLabeledExprList(closer);
        Token* closing = expect(closer);
        expressionContext_ = saved;
        // Trailing closures are read after the outer context is restored, so its noTrailingClosure
        // and stopAtLineStart flags apply to them.
        TrailingClosures closures = parseTrailingClosures();
        // The additional-closures slot always holds a list, empty if need be, while the
        // first-closure slot may stay null.
        if (!closures.additional) closures.additional = emptyList(NodeKind::MultipleTrailingClosureElementList);
        // Child order is base, opener, arguments, closer, first closure, additional closures. The
        // line-start check below reads index 4, the first trailing closure.
        base = make(call ? NodeKind::FunctionCallExpr : NodeKind::SubscriptCallExpr,
                    {base, opener, arguments, closing, closures.first, closures.additional});
        continue;
      }
      case TokenKind::leftBrace:
        // A brace that cannot be a trailing closure ends the suffixes.
        if (!atTrailingClosure()) return base;
        // A closure that starts a line after a call that already has its trailing closure begins a new
        // statement.
        if (atStartOfLine() && (base->is(NodeKind::FunctionCallExpr) || base->is(NodeKind::SubscriptCallExpr)) &&
            base->child(4))
          return base;
      {
        TrailingClosures closures = parseTrailingClosures();
        // A call written only with trailing closures gets null parentheses and an empty argument
        // list.
        base = make(NodeKind::FunctionCallExpr, {base, nullptr, emptyList(NodeKind::LabeledExprList), nullptr,
                                                 closures.first, closures.additional});
        continue;
      }
      case TokenKind::exclamationMark:
        base = make(NodeKind::ForceUnwrapExpr, {base, consume()});
        continue;
      case TokenKind::postfixQuestionMark:
        base = make(NodeKind::OptionalChainingExpr, {base, consume()});
        continue;
      case TokenKind::postfixOperator:
      case TokenKind::binaryOperator:
        // A `<` that ends its line lexes as a postfix operator, yet it may open generic arguments all the same.
        if (text() == "<" && atAdjacent() &&
            (base->is(NodeKind::DeclReferenceExpr) || base->is(NodeKind::MemberAccessExpr)) &&
            atGenericArgumentsInExpression()) {
          base = make(NodeKind::GenericSpecializationExpr, {base, parseGenericArgumentClause()});
          continue;
        }
        // A binary operator that isn't generic arguments ends the suffixes; parseInfixOperator
        // then takes it.
        if (!at(TokenKind::postfixOperator)) return base;
        base = make(NodeKind::PostfixOperatorExpr, {base, consume()});
        continue;
      case TokenKind::poundIf:
        // A `#if` on its own line whose clauses begin with member access continues this
        // expression.
        if (atStartOfLine() && atPostfixIfConfig()) {
          base = make(NodeKind::PostfixIfConfigExpr,
                      {base, parseIfConfigDecl(IfConfigContent::postfixExpression)});
          continue;
        }
        return base;
      default:
        return base;
    }
  }
  return base;
}

// Returns {nullptr, nullptr} when no trailing closure starts here; otherwise the first closure and
// a list, possibly empty, of labeled ones.
Parser::TrailingClosures Parser::parseTrailingClosures() {
  if (!atTrailingClosure()) return {nullptr, nullptr};
  Node* first = parseClosureExpr();
  return {first, parseAdditionalTrailingClosures()};
}

Node* Parser::parseAdditionalTrailingClosures() {
  std::size_t start = listStart();
  // Each candidate is a word and colon on the current line, as in `onFailure: { ... }`.
  while (atAnyKeywordOrIdentifier() && !atStartOfLine() && peekKind() == TokenKind::colon) {
    Checkpoint saved = checkpoint();
    // The label and colon are skipped only to check for a `{`; the rewind restores the position
    // whether or not one is found.
    advance();
    advance();
    bool labeled = at(TokenKind::leftBrace);
    rewind(saved);
    if (!labeled) break;
    // A `_` label keeps its wildcard kind, and any other word, keywords included, is retagged as
    // an identifier.
    Token* label = consumeAs(at(TokenKind::wildcard) ? TokenKind::wildcard : TokenKind::identifier);
    Token* colon = consume();
    push(make(NodeKind::MultipleTrailingClosureElement, {label, colon, parseClosureExpr()}));
  }
  return finishList(NodeKind::MultipleTrailingClosureElementList, start);
}

bool Parser::atTrailingClosure() {
  // The context can forbid trailing closures outright.
  if (!at(TokenKind::leftBrace) || expressionContext_.noTrailingClosure) return false;
  if (expressionContext_.stopAtLineStart && atStartOfLine()) return false;
  // A `{` followed by `didSet` or `willSet` opens observer accessors, not a closure.
  const LexedToken& next = peek();
  return !(next.kind == TokenKind::identifier &&
           (next.keyword == TokenKind::kw_didSet || next.keyword == TokenKind::kw_willSet));
}

// A null `base` gives an implicit member expression such as `.red`.
Node* Parser::parseMemberAccess(Node* base) {
  Token* period = consume();
  Token* name;
  switch (kind()) {
    case TokenKind::identifier:
    case TokenKind::dollarIdentifier:
    // An integer after the period names a tuple element, as in `t.0`.
    case TokenKind::integerLiteral:
    case TokenKind::kw_self:
    case TokenKind::kw_Self:
    case TokenKind::kw_init:
    case TokenKind::editorPlaceholder:
      name = consume();
      break;
    case TokenKind::floatingLiteral:
      name = consume();
      break;
    default:
      // After a period a keyword is a plain member name, as in `.default`, so it is retagged;
      // expectIdentifier handles any other token.
      name = isKeyword(kind()) ? consumeAs(TokenKind::identifier) : expectIdentifier();
      break;
  }
  return make(NodeKind::MemberAccessExpr, {base, period, parseDeclReference(name)});
}

// Wraps `name` in a reference, adding an argument-label list when one such as `(a:b:)` follows.
Node* Parser::parseDeclReference(Token* name) {
  Node* arguments = nullptr;
  // Cheap checks come before any lookahead: the `(` is attached, a word comes next, and the raw
  // source after that word may hold a colon.
  if (at(TokenKind::leftParen) && atAdjacent() && isAnyKeywordOrIdentifier(peekKind()) &&
      mayBeColonAt(source_, peek().end())) {
    // `f(a:b:)` names a function by its argument labels.
    Checkpoint saved = checkpoint();
    advance();
    bool isNameList = false;
    // At most 256 `label:` pairs are scanned, so a longer list is not recognized as labels and
    // stays a call.
    for (std::uint32_t budget = 256; budget > 0; --budget) {
      if (!atAnyKeywordOrIdentifier() || peekKind() != TokenKind::colon) break;
      advance();
      advance();
      // The scan succeeds only if it reaches `)` right after a `label:` pair. `f(a: 1)` fails
      // because `1` is not a word, so it parses as a call.
      if (at(TokenKind::rightParen)) {
        isNameList = true;
        break;
      }
    }
    rewind(saved);
    if (isNameList) {
      Token* leftParen = consume();
      std::size_t start = listStart();
      // The lookahead has shown every token up to `)` to be a word and colon pair, so this loop
      // consumes them without checks.
      while (!at(TokenKind::rightParen)) {
        Token* label = consumeAs(at(TokenKind::wildcard) ? TokenKind::wildcard : TokenKind::identifier);
        push(make(NodeKind::DeclNameArgument, {label, consume()}));
      }
      Node* list = finishList(NodeKind::DeclNameArgumentList, start);
      arguments = make(NodeKind::DeclNameArguments, {leftParen, list, consume()});
    }
  }
  return make(NodeKind::DeclReferenceExpr, {name, arguments});
}

Node* Parser::parsePrimaryExpression() {
  switch (kind()) {
    case TokenKind::identifier:
      // `any P` or `some P` with a type name on the same line is a type used as a value, not an
      // identifier named `any` or `some`.
      if ((atContextual(TokenKind::kw_any) || atContextual(TokenKind::kw_some)) && !peek().atStartOfLine &&
          (peekKind() == TokenKind::identifier || peekKind() == TokenKind::kw_Any ||
           peekKind() == TokenKind::kw_Self)) {
        // `(any Error).self`: an existential type used as a value.
        return make(NodeKind::TypeExpr, {parseType()});
      }
      return parseDeclReference(consume());
    case TokenKind::dollarIdentifier:
    case TokenKind::kw_self:
    case TokenKind::kw_Self:
    case TokenKind::kw_Any:
    case TokenKind::kw_init:
      return parseDeclReference(consume());
    case TokenKind::kw_super:
      return make(NodeKind::SuperExpr, {consume()});
    case TokenKind::integerLiteral:
      return make(NodeKind::IntegerLiteralExpr, {consume()});
    case TokenKind::floatingLiteral:
      return make(NodeKind::FloatLiteralExpr, {consume()});
    case TokenKind::kw_true:
    case TokenKind::kw_false:
      return make(NodeKind::BooleanLiteralExpr, {consume()});
    case TokenKind::kw_nil:
      return make(NodeKind::NilLiteralExpr, {consume()});
    case TokenKind::stringQuote:
    case TokenKind::multilineStringQuote:
    case TokenKind::rawStringPoundDelimiter:
      return parseStringLiteral();
    case TokenKind::regexLiteral:
      return make(NodeKind::RegexLiteralExpr, {consume()});
    case TokenKind::editorPlaceholder:
      return make(NodeKind::EditorPlaceholderExpr, {consume()});
    case TokenKind::wildcard:
      return make(NodeKind::DiscardAssignmentExpr, {consume()});
    case TokenKind::leftParen:
      return parseTupleExpr();
    case TokenKind::leftSquare:
      return parseCollectionExpr();
    case TokenKind::leftBrace:
      return parseClosureExpr();
    case TokenKind::period:
      return parseMemberAccess(nullptr);
    case TokenKind::pound:
      return parseMacroExpansion(NodeKind::MacroExpansionExpr, nullptr, nullptr);
    case TokenKind::poundIf:
      if (atPostfixIfConfig()) {
        return make(NodeKind::PostfixIfConfigExpr,
                    {nullptr, parseIfConfigDecl(IfConfigContent::postfixExpression)});
      }
      break;
    case TokenKind::kw_if:
      return parseIfExpr();
    case TokenKind::kw_switch:
      return parseSwitchExpr();
    case TokenKind::kw_do:
      // `do` is an expression only when that experimental feature is on; otherwise it falls to the
      // error path below.
      if (features_.contains(ExperimentalFeature::doExpressions)) {
        Token* doKeyword = consume();
        Node* body = parseCodeBlock();
        return make(NodeKind::DoExpr, {doKeyword, body, parseCatchClauses()});
      }
      break;
    case TokenKind::kw_let:
    case TokenKind::kw_var:
      // `let` and `var` start a binding only in pattern context, as in `case let x`.
      if (expressionContext_.pattern) {
        Token* specifier = consume();
        // `let x` and `let (x, y)` bind names; `let .some(x)` binds inside an expression pattern.
        bool bindsNames = at(TokenKind::identifier) || at(TokenKind::dollarIdentifier) ||
                          at(TokenKind::wildcard) || at(TokenKind::leftParen) || at(TokenKind::kw_self) ||
                          at(TokenKind::editorPlaceholder);
        // Other specifier operands are parsed as an expression and then turned into a pattern.
        Node* pattern = bindsNames ? parseBindingPattern() : patternFromExpression(parseSequenceElement());
        return make(NodeKind::PatternExpr, {make(NodeKind::ValueBindingPattern, {specifier, pattern})});
      }
      break;
    case TokenKind::atSign:
      // `(@convention(c) () -> Void).self`: an attributed type used as a value.
      return make(NodeKind::TypeExpr, {parseType()});
    case TokenKind::binaryOperator:
    case TokenKind::prefixOperator:
    case TokenKind::postfixOperator: {
      // An operator where an operand belongs names the operator function: `reduce(0, +)`, `let r = ...`.
      LexedToken next = peek();
      // An operator with a terminator, line end, end of file, `;` or `}` after it names the
      // operator function. It is retagged as binaryOperator whichever way it was lexed.
      if (endsOperatorReference(next.kind) || next.atStartOfLine || next.kind == TokenKind::endOfFile ||
          next.kind == TokenKind::semicolon || next.kind == TokenKind::rightBrace)
        return make(NodeKind::DeclReferenceExpr, {consumeAs(TokenKind::binaryOperator), nullptr});
      break;
    }
    default:
      break;
  }
  // In attribute arguments, a keyword right before `,` or `)` is taken as a name.
  if (expressionContext_.attributeArguments && isKeyword(kind()) &&
      (peekKind() == TokenKind::comma || peekKind() == TokenKind::rightParen)) {
    // A role or name spelled as a keyword: `@attached(extension)`, `names: named(subscript)`.
    return make(NodeKind::DeclReferenceExpr, {consumeAs(TokenKind::identifier), nullptr});
  }
  // No expression begins here. The error is reported at the end of the previous token, and a
  // MissingExpr is returned without consuming anything.
  diagnose(DiagnosticID::expectedExpression, previousEnd_);
  return make(NodeKind::MissingExpr, {missing(TokenKind::identifier)});
}

// A label is any word directly followed by a colon.
bool Parser::atArgumentLabel() {
  if (!atAnyKeywordOrIdentifier()) return false;
  return peekKind() == TokenKind::colon;
}

// Parses `label: expr,` items until the closer or end of file, leaving the closer for the caller.
Node* Parser::parseLabeledExprList(TokenKind closer) {
  std::size_t start = listStart();
  while (!at(closer) && !at(TokenKind::endOfFile)) {
    Token* label = nullptr;
    Token* colon = nullptr;
    if (atArgumentLabel()) {
      label = consumeAs(at(TokenKind::wildcard) ? TokenKind::wildcard : TokenKind::identifier);
      colon = consume();
    }
    Node* expression = parseExpression();
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::LabeledExpr, {label, colon, expression, comma}));
    // With no comma the list ends. For `f(a b` then a line holding `)`, `b` is kept as unexpected
    // tokens up to that line start, and `)` remains for the caller.
    if (!comma) {
      if (!at(closer)) {
        // A line that starts without a comma is more likely the code after
        // an unclosed list than more of the list.
        Node* rest = consumeUnexpected([](Parser& parser) { return parser.atStartOfLine(); });
        // The unexpected node is added only when it holds tokens.
        if (rest->childCount() > 0) push(rest);
      }
      break;
    }
  }
  return finishList(NodeKind::LabeledExprList, start);
}

Node* Parser::parseTupleExpr() {
  ExpressionContext saved = expressionContext_;
  // Parentheses reset every flag except `pattern`, so a tuple inside a pattern keeps binding
  // names.
  expressionContext_ = {.pattern = saved.pattern};
  Token* leftParen = consume();
  Node* elements = parseLabeledExprList(TokenKind::rightParen);
  Token* rightParen = expect(TokenKind::rightParen);
  expressionContext_ = saved;
  return make(NodeKind::TupleExpr, {leftParen, elements, rightParen});
}

// `[:]` is an empty dictionary and `[]` an empty array. Otherwise a colon after the first element
// makes the whole literal a dictionary.
Node* Parser::parseCollectionExpr() {
  ExpressionContext saved = expressionContext_;
  expressionContext_ = {.pattern = saved.pattern};
  Token* leftSquare = consume();
  Node* result;
  if (at(TokenKind::colon) && peekKind() == TokenKind::rightSquare) {
    Token* colon = consume();
    result = make(NodeKind::DictionaryExpr, {leftSquare, colon, consume()});
  } else if (at(TokenKind::rightSquare)) {
    result = make(NodeKind::ArrayExpr, {leftSquare, emptyList(NodeKind::ArrayElementList), consume()});
  } else {
    std::size_t start = listStart();
    Node* first = parseExpression();
    bool dictionary = at(TokenKind::colon);
    Node* element = first;
    while (true) {
      Token* comma = nullptr;
      if (dictionary) {
        // Once the literal is a dictionary, every element must have a colon; expect supplies a
        // missing one if absent.
        Token* colon = expect(TokenKind::colon);
        Node* value = parseExpression();
        comma = consumeIf(TokenKind::comma);
        push(make(NodeKind::DictionaryElement, {element, colon, value, comma}));
      } else {
        comma = consumeIf(TokenKind::comma);
        push(make(NodeKind::ArrayElement, {element, comma}));
      }
      // A missing comma, or a trailing comma as in `[1, 2,]`, ends the element loop.
      if (!comma || at(TokenKind::rightSquare) || at(TokenKind::endOfFile)) {
        if (!at(TokenKind::rightSquare)) {
          // Stray tokens before `]` are kept as one unexpected node; here a line start does not
          // end them, unlike in parseLabeledExprList.
          Node* rest = consumeUnexpected([](Parser&) { return false; });
          if (rest->childCount() > 0) push(rest);
        }
        break;
      }
      element = parseExpression();
    }
    Node* elements =
        finishList(dictionary ? NodeKind::DictionaryElementList : NodeKind::ArrayElementList, start);
    Token* rightSquare = expect(TokenKind::rightSquare);
    result = make(dictionary ? NodeKind::DictionaryExpr : NodeKind::ArrayExpr,
                  {leftSquare, elements, rightSquare});
  }
  expressionContext_ = saved;
  return result;
}

// Called just after the closure's `{`.
bool Parser::atClosureSignature() {
  Checkpoint saved = checkpoint();
  std::uint32_t budget = lookaheadLimit;
  bool result = false;
  // Skips effect words, each with an attached parenthesized argument such as `throws(E)`. It
  // returns false when that argument cannot be skipped within budget.
  auto skipEffects = [&] {
    while (atContextual(TokenKind::kw_async) || at(TokenKind::kw_throws) || at(TokenKind::kw_rethrows)) {
      advance();
      if (at(TokenKind::leftParen) && atAdjacent() && !skipBalanced(budget)) return false;
    }
    return true;
  };
  // Runs once; each break is an early exit that still reaches the rewind.
  do {
    while (at(TokenKind::atSign)) {
      advance();
      if (atAnyKeywordOrIdentifier()) advance();
      if (at(TokenKind::leftParen) && atAdjacent() && !skipBalanced(budget)) break;
    }
    if (at(TokenKind::leftSquare) && !skipBalanced(budget)) break;
    if (at(TokenKind::leftParen)) {
      if (!skipBalanced(budget)) break;
    } else {
      while (at(TokenKind::identifier) || at(TokenKind::wildcard) || at(TokenKind::dollarIdentifier)) {
        advance();
        if (!at(TokenKind::comma)) break;
        advance();
      }
    }
    if (!skipEffects()) break;
    if (at(TokenKind::arrow)) {
      // A return type is skipped token by token until `in`. Braces or end of file stop the scan,
      // and bracketed parts are skipped whole.
      while (!at(TokenKind::kw_in) && budget-- > 0) {
        if (at(TokenKind::endOfFile) || at(TokenKind::leftBrace) || at(TokenKind::rightBrace)) break;
        if ((at(TokenKind::leftParen) || at(TokenKind::leftSquare)) && !skipBalanced(budget)) break;
        // skipBalanced may already stop on `in`, which must not be advanced past.
        if (!at(TokenKind::kw_in)) advance();
      }
    }
    result = at(TokenKind::kw_in);
  } while (false);
  // Always rewinds, so the scan consumes nothing whatever it finds.
  rewind(saved);
  return result;
}

// Called only after atClosureSignature has found `in`, so each part is parsed in the same order
// the scan checked.
Node* Parser::parseClosureSignature() {
  Node* attributes = parseAttributeList();
  Node* capture = nullptr;
  if (at(TokenKind::leftSquare)) {
    Token* leftSquare = consume();
    std::size_t start = listStart();
    while (!at(TokenKind::rightSquare) && !at(TokenKind::endOfFile)) {
      Node* specifier = nullptr;
      // `weak` and `unowned` are specifiers only when a name, `self` or `(` follows; alone, they
      // are the captured name.
      if ((atContextual(TokenKind::kw_weak) || atContextual(TokenKind::kw_unowned)) &&
          (peekKind() == TokenKind::identifier || peekKind() == TokenKind::kw_self ||
           (peekKind() == TokenKind::leftParen))) {
        Token* word =
            consumeAs(atContextual(TokenKind::kw_weak) ? TokenKind::kw_weak : TokenKind::kw_unowned);
        Token* leftParen = consumeIf(TokenKind::leftParen);
        // The parenthesized detail, as in `unowned(safe)`, must be an identifier.
        Token* detail = leftParen ? expectIdentifier() : nullptr;
        Token* rightParen = leftParen ? expect(TokenKind::rightParen) : nullptr;
        specifier = make(NodeKind::ClosureCaptureSpecifier, {word, leftParen, detail, rightParen});
      }
      Token* name = at(TokenKind::identifier) || at(TokenKind::kw_self) ? consume() : expectIdentifier();
      // `[x = y]` captures an expression under a new name.
      Node* initializer = at(TokenKind::equal) ? parseInitializerClause() : nullptr;
      Token* comma = consumeIf(TokenKind::comma);
      push(make(NodeKind::ClosureCapture, {specifier, name, initializer, comma}));
      if (!comma) break;
    }
    Node* items = finishList(NodeKind::ClosureCaptureList, start);
    capture = make(NodeKind::ClosureCaptureClause, {leftSquare, items, expect(TokenKind::rightSquare)});
  }
  Node* parameters = nullptr;
  if (at(TokenKind::leftParen)) {
    Token* leftParen = consume();
    std::size_t start = listStart();
    while (!at(TokenKind::rightParen) && !at(TokenKind::endOfFile)) {
      Node* parameterAttributes = parseAttributeList();
      // Parameter names may be keywords; all but `_` are retagged as identifiers.
      Token* firstName =
          atAnyKeywordOrIdentifier()
              ? consumeAs(at(TokenKind::wildcard) ? TokenKind::wildcard : TokenKind::identifier)
              : expectIdentifier();
      Token* secondName =
          atAnyKeywordOrIdentifier()
              ? consumeAs(at(TokenKind::wildcard) ? TokenKind::wildcard : TokenKind::identifier)
              : nullptr;
      Token* colon = consumeIf(TokenKind::colon);
      Node* type = colon ? parseType() : nullptr;
      Token* ellipsis = atOperator("...") ? consumeAs(TokenKind::ellipsis) : nullptr;
      Token* comma = consumeIf(TokenKind::comma);
      // Closure parameters take no modifiers, so the modifier slot gets an empty list.
      push(make(NodeKind::ClosureParameter, {parameterAttributes, emptyList(NodeKind::DeclModifierList),
                                             firstName, secondName, colon, type, ellipsis, comma}));
      if (!comma) break;
    }
    Node* list = finishList(NodeKind::ClosureParameterList, start);
    parameters = make(NodeKind::ClosureParameterClause, {leftParen, list, expect(TokenKind::rightParen)});
  } else if (at(TokenKind::identifier) || at(TokenKind::wildcard) || at(TokenKind::dollarIdentifier)) {
    std::size_t start = listStart();
    while (at(TokenKind::identifier) || at(TokenKind::wildcard) || at(TokenKind::dollarIdentifier)) {
      Token* name = consume();
      Token* comma = consumeIf(TokenKind::comma);
      push(make(NodeKind::ClosureShorthandParameter, {name, comma}));
      if (!comma) break;
    }
    parameters = finishList(NodeKind::ClosureShorthandParameterList, start);
  }
  Node* effects = parseEffectSpecifiers();
  Node* returnClause = at(TokenKind::arrow) ? parseReturnClause() : nullptr;
  // The signature ends with `in`, which the lookahead has already seen.
  return make(NodeKind::ClosureSignature,
              {attributes, capture, parameters, effects, returnClause, expect(TokenKind::kw_in)});
}

// Parses a closure, starting with the check for a signature directly after the `{`.
Node* Parser::parseClosureExpr() {
  DepthGuard guard(*this);
  if (guard.tooDeep()) return recoverTooDeep();
  ExpressionContext saved = expressionContext_;
  // The body starts from a default context, so enclosing flags such as `pattern` or
  // stopAtLineStart don't reach its statements.
  expressionContext_ = {};
  Token* leftBrace = consume();
  Node* signature = atClosureSignature() ? parseClosureSignature() : nullptr;
  Node* statements = parseCodeBlockItemList(ItemContext::closure);
  Token* rightBrace = expect(TokenKind::rightBrace);
  expressionContext_ = saved;
  return make(NodeKind::ClosureExpr, {leftBrace, signature, statements, rightBrace});
}

// Builds a string literal from optional raw `#` delimiters, a quote, then text and `\( … )`
// segments. Segments are read only when the opening quote is really present.
Node* Parser::parseStringLiteral() {
  Token* openingPounds = consumeIf(TokenKind::rawStringPoundDelimiter);
  TokenKind quoteKind =
      at(TokenKind::multilineStringQuote) ? TokenKind::multilineStringQuote : TokenKind::stringQuote;
  Token* openingQuote = expect(quoteKind);
  std::size_t start = listStart();
  while (openingQuote->isPresent()) {
    if (at(TokenKind::stringSegment)) {
      push(make(NodeKind::StringSegment, {consume()}));
    } else if (at(TokenKind::backslash) && atAdjacent()) {
      Token* backslash = consume();
      Token* pounds = consumeIf(TokenKind::rawStringPoundDelimiter);
      Token* leftParen = expect(TokenKind::leftParen);
      ExpressionContext saved = expressionContext_;
      expressionContext_ = {};
      Node* expressions = parseLabeledExprList(TokenKind::rightParen);
      expressionContext_ = saved;
      push(make(NodeKind::ExpressionSegment,
                {backslash, pounds, leftParen, expressions, expect(TokenKind::rightParen)}));
    } else {
      break;
    }
  }
  Node* segments = finishList(NodeKind::StringLiteralSegmentList, start);
  // The closing quote must be of the same kind as the opening one. Without it a missing token is
  // recorded, and the error is reported only when the opening quote exists.
  Token* closingQuote = openingQuote->isPresent() && at(quoteKind) ? consume() : missing(quoteKind);
  if (closingQuote->isMissing() && openingQuote->isPresent()) diagnoseExpected(quoteKind);
  Token* closingPounds = nullptr;
  if (openingPounds) {
    // Closing pounds are expected only when opening pounds were present.
    closingPounds = closingQuote->isPresent() && at(TokenKind::rawStringPoundDelimiter)
                        ? consume()
                        : missing(TokenKind::rawStringPoundDelimiter);
  }
  return make(NodeKind::StringLiteralExpr,
              {openingPounds, openingQuote, segments, closingQuote, closingPounds});
}

// For `\Foo.bar?.baz` the root is `Foo` and the components are `.bar`, `?` and `.baz`. The root
// may be left out, as in `\.count`.
Node* Parser::parseKeyPathExpr() {
  Token* backslash = consume();
  Node* root = nullptr;
  if (at(TokenKind::identifier) || at(TokenKind::kw_Self) || at(TokenKind::leftSquare) ||
      at(TokenKind::kw_Any)) {
    if (at(TokenKind::leftSquare)) {
      // A root such as `\[Int].count` is a collection type.
      root = parseCollectionType();
    } else {
      Token* name = consume();
      Node* generics = atOperator("<") && atAdjacent() && atGenericArgumentsInExpression()
                           ? parseGenericArgumentClause()
                           : nullptr;
      root = make(NodeKind::IdentifierType, {name, generics});
    }
  }
  std::size_t start = listStart();
  while (true) {
    if (expressionContext_.stopAtLineStart && atStartOfLine()) break;
    Token* period = nullptr;
    // A component may start a line, as a member of a chain may.
    if (at(TokenKind::period)) period = consume();
    Node* component = nullptr;
    // A subscript component needs a period before it or must stay on the current line.
    if (at(TokenKind::leftSquare) && (period || !atStartOfLine())) {
      Token* leftSquare = consume();
      Node* arguments = parseLabeledExprList(TokenKind::rightSquare);
      component =
          make(NodeKind::KeyPathSubscriptComponent, {leftSquare, arguments, expect(TokenKind::rightSquare)});
    } else if (at(TokenKind::postfixQuestionMark) || at(TokenKind::exclamationMark) ||
               (period && at(TokenKind::infixQuestionMark))) {
      component = make(NodeKind::KeyPathOptionalComponent,
                       {consumeAs(at(TokenKind::exclamationMark) ? TokenKind::exclamationMark
                                                                 : TokenKind::postfixQuestionMark)});
    } else if (period) {
      Token* name =
          atAnyKeywordOrIdentifier() || at(TokenKind::integerLiteral)
              ? consumeAs(at(TokenKind::kw_self) || at(TokenKind::integerLiteral) ? kind()
                                                                                  : TokenKind::identifier)
              : expectIdentifier();
      Node* declName = parseDeclReference(name);
      Node* generics = atOperator("<") && atAdjacent() && atGenericArgumentsInExpression()
                           ? parseGenericArgumentClause()
                           : nullptr;
      component = make(NodeKind::KeyPathPropertyComponent, {declName, generics});
    } else {
      break;
    }
    push(make(NodeKind::KeyPathComponent, {period, component}));
  }
  Node* components = finishList(NodeKind::KeyPathComponentList, start);
  Node* keyPath = make(NodeKind::KeyPathExpr, {backslash, root, components});
  // A `(` attached right after the path is a call of it, so postfix suffixes resume; otherwise the
  // key path stands alone.
  if (at(TokenKind::leftParen) && atAdjacent()) return parsePostfixSuffixes(keyPath);
  return keyPath;
}

// Starting at `<`, scans tokens that can appear in a type and tracks angle depth. `f<Int>(x)`:
// past `<` the depth is 1, `Int` is skipped, `>` brings it to 0, and `(` is an accepted follower,
// so the result is true.
bool Parser::atGenericArgumentsInExpression(bool judgeFollower) {
  Checkpoint saved = checkpoint();
  advance();
  int depth = 1;
  bool closed = false;
  // Running out of budget leaves `closed` false, so the result is false.
  for (std::uint32_t budget = lookaheadLimit; budget > 0 && !closed; --budget) {
    std::string_view current = text();
    switch (kind()) {
      case TokenKind::identifier:
      case TokenKind::kw_Self:
      case TokenKind::kw_Any:
      case TokenKind::period:
      case TokenKind::comma:
      case TokenKind::colon:
      case TokenKind::leftSquare:
      case TokenKind::rightSquare:
      case TokenKind::leftParen:
      case TokenKind::rightParen:
      case TokenKind::postfixQuestionMark:
      case TokenKind::exclamationMark:
      case TokenKind::arrow:
      case TokenKind::integerLiteral:
      case TokenKind::atSign:
      case TokenKind::kw_inout:
      case TokenKind::kw_throws:
      case TokenKind::kw_repeat:
      case TokenKind::wildcard:
      case TokenKind::prefixAmpersand:
        advance();
        continue;
      case TokenKind::binaryOperator:
      case TokenKind::prefixOperator:
      case TokenKind::postfixOperator:
        // `&` (composition), `...`, `-` and `~` may appear inside type arguments.
        if (current == "&" || current == "..." || current == "-" || current == "~") {
          advance();
          continue;
        }
        // An operator made only of `<` characters opens one level per character, so `<<` adds 2.
        if (current.front() == '<' && current.find_first_not_of('<') == std::string_view::npos) {
          depth += static_cast<int>(current.size());
          advance();
          continue;
        }
        // Example `A<B<C>>`: depth is 2 at `>>`. Taking one `>` leaves 1, and the next `>` brings
        // it to 0.
        if (current.front() == '>') {
          // One `>` at a time, so that `>?>` and `>!>` close two clauses as the parser will read them.
          if (current.size() > 1) {
            advancePastLeadingRightAngle();
          } else {
            advance();
          }
          closed = --depth == 0;
          continue;
        }
        // Any other operator, `&&` for instance, ends the scan unclosed, so `a < b && c > d` stays
        // comparisons.
        break;
      default:
        break;
    }
    break;
  }
  // Without judgeFollower a closed clause is enough.
  bool result = closed && !judgeFollower;
  if (closed && judgeFollower) {
    switch (kind()) {
      case TokenKind::leftParen:
      case TokenKind::period:
      case TokenKind::rightParen:
      case TokenKind::rightSquare:
      case TokenKind::comma:
      case TokenKind::colon:
      case TokenKind::semicolon:
      case TokenKind::rightBrace:
      case TokenKind::endOfFile:
      case TokenKind::postfixQuestionMark:
      case TokenKind::exclamationMark:
      case TokenKind::leftBrace:
      case TokenKind::equal:
        result = true;
        break;
      case TokenKind::binaryOperator:
        // Only `==` and `!=` may follow, as in `T<U> == x`. Other operators mean comparisons, so
        // `a < b > c` is not a specialization unless the operator starts a new line.
        result = text() == "==" || text() == "!=" || atStartOfLine();
        break;
      default:
        result = atStartOfLine();
        break;
    }
  }
  // The scan always rewinds, whatever its result.
  rewind(saved);
  return result;
}

// True for a `#if` whose clause content begins with a period, that is, member accesses that
// continue an expression.
bool Parser::atPostfixIfConfig() {
  return ifConfigStartsWith([](TokenKind kind, std::string_view) { return kind == TokenKind::period; });
}

}  // namespace tresslo::syntax
