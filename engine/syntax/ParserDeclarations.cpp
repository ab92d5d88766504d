/*
 * Parses declarations. Attributes and modifiers are read first, then parseDecl dispatches on the
 * introducing keyword to a routine that builds the matching node from tokens and sub-nodes.
 * Contextual words such as modifiers, `actor`, `macro` and accessor names arrive as identifier
 * tokens carrying a `keyword` kind, and consumeAs retags them when they are taken. Decisions that
 * need more than one token of context save a checkpoint, advance and rewind, and nothing is built
 * during that lookahead. Comma-separated lists are collected with listStart, push and finishList.
 * Recovery folds unparseable text into UnexpectedNodes, so member and accessor loops keep moving.
 */
#include <algorithm>
#include <cctype>

#include "syntax/Parser.h"

namespace tresslo::syntax {

namespace {

// Modifier words that are not reserved keywords. They reach the parser as identifier tokens, and
// keywordAmong tests membership here.
constexpr TokenKind contextualModifiers[] = {
    TokenKind::kw_open,      TokenKind::kw_final,       TokenKind::kw_override,
    TokenKind::kw_mutating,  TokenKind::kw_nonmutating, TokenKind::kw_lazy,
    TokenKind::kw_weak,      TokenKind::kw_unowned,     TokenKind::kw_optional,
    TokenKind::kw_required,  TokenKind::kw_convenience, TokenKind::kw_dynamic,
    TokenKind::kw_indirect,  TokenKind::kw_prefix,      TokenKind::kw_postfix,
    TokenKind::kw_infix,     TokenKind::kw_nonisolated, TokenKind::kw_distributed,
    TokenKind::kw_package,   TokenKind::kw___consuming, TokenKind::kw_consuming,
    TokenKind::kw_borrowing, TokenKind::kw_async,       TokenKind::kw__const,
    TokenKind::kw_isolated,
};

// Words that can start an accessor. Every entry except `init` is matched on identifier tokens
// through keywordAmong, so callers also test `kw_init` by kind.
constexpr TokenKind accessorKeywords[] = {
    TokenKind::kw_get,           TokenKind::kw_set,
    TokenKind::kw_willSet,       TokenKind::kw_didSet,
    TokenKind::kw__read,         TokenKind::kw__modify,
    TokenKind::kw_read,          TokenKind::kw_modify,
    TokenKind::kw_unsafeAddress, TokenKind::kw_unsafeMutableAddress,
    TokenKind::kw_borrow,        TokenKind::kw_mutate,
    TokenKind::kw_init,
};

// The contextual keyword an identifier token spells when it is one of `candidates`, else identifier.
TokenKind keywordAmong(const LexedToken& token, std::span<const TokenKind> candidates) {
  // Most names spell no keyword at all.
  if (token.kind != TokenKind::identifier || token.keyword == TokenKind::identifier)
    return TokenKind::identifier;
  bool found = std::find(candidates.begin(), candidates.end(), token.keyword) != candidates.end();
  return found ? token.keyword : TokenKind::identifier;
}

// These modifiers are lexed as their own keyword kinds, so they count as modifiers without
// lookahead.
bool isReservedModifier(TokenKind kind) {
  return kind == TokenKind::kw_static || kind == TokenKind::kw_private || kind == TokenKind::kw_public ||
         kind == TokenKind::kw_fileprivate || kind == TokenKind::kw_internal;
}

// A modifier word counts as one only when one of these keywords, or another modifier, follows it.
bool isDeclKeyword(TokenKind kind) {
  switch (kind) {
    case TokenKind::kw_import:
    case TokenKind::kw_let:
    case TokenKind::kw_var:
    case TokenKind::kw_func:
    case TokenKind::kw_init:
    case TokenKind::kw_deinit:
    case TokenKind::kw_subscript:
    case TokenKind::kw_enum:
    case TokenKind::kw_struct:
    case TokenKind::kw_class:
    case TokenKind::kw_protocol:
    case TokenKind::kw_extension:
    case TokenKind::kw_typealias:
    case TokenKind::kw_associatedtype:
    case TokenKind::kw_precedencegroup:
    case TokenKind::kw_operator:
    case TokenKind::kw_case:
      return true;
    default:
      return false;
  }
}

}  // namespace

// True only for an identifier whose keyword is a contextual modifier, such as `final` or
// `mutating`. It is never true for `static` or `private`.
bool Parser::atContextualModifier() const {
  return at(TokenKind::identifier) && keywordAmong(current_, contextualModifiers) != TokenKind::identifier;
}

// A modifier word counts only when a declaration keyword or another modifier
// follows it; `open(file)`, `final = 1` and `class Foo` are something else.
bool Parser::atModifier() {
  if (isReservedModifier(kind())) return true;
  if (!at(TokenKind::kw_class) && !atContextualModifier()) return false;
  // The window is saved and always restored before returning. In `unowned(safe) var x`, the
  // adjacent `(safe)` is skipped, and `var` makes `unowned` a modifier.
  Checkpoint saved = checkpoint();
  advance();
  if (at(TokenKind::leftParen) && atAdjacent()) {
    // The detail is skipped within 8 tokens. If the parentheses run longer, the skip stops
    // partway, and whatever token stands there decides the result.
    std::uint32_t budget = 8;
    skipBalanced(budget);
  }
  // `actor` or `macro` after a modifier counts only when a name follows, as in `final actor
  // Worker`.
  bool result = isDeclKeyword(kind()) || isReservedModifier(kind()) || atContextualModifier() ||
                ((atContextual(TokenKind::kw_actor) || atContextual(TokenKind::kw_macro)) &&
                 peekKind() == TokenKind::identifier);
  rewind(saved);
  return result;
}

// inMembers is true inside a member block. There `case` starts an enum case and `init` is always
// an initializer; elsewhere, `init` followed by `.` is left to expression parsing.
bool Parser::atDeclStart(bool inMembers) {
  switch (kind()) {
    case TokenKind::atSign:
    case TokenKind::kw_import:
    case TokenKind::kw_let:
    case TokenKind::kw_var:
    case TokenKind::kw_func:
    case TokenKind::kw_deinit:
    case TokenKind::kw_subscript:
    case TokenKind::kw_enum:
    case TokenKind::kw_struct:
    case TokenKind::kw_protocol:
    case TokenKind::kw_extension:
    case TokenKind::kw_typealias:
    case TokenKind::kw_associatedtype:
    case TokenKind::kw_precedencegroup:
    case TokenKind::kw_operator:
    case TokenKind::kw_private:
    case TokenKind::kw_public:
    case TokenKind::kw_fileprivate:
    case TokenKind::kw_internal:
    case TokenKind::kw_class:
    case TokenKind::pound:
    case TokenKind::poundSourceLocation:
      return true;
    case TokenKind::poundIf:
      // A `#if` counts only when atAttributeIfConfig accepts it.
      return atAttributeIfConfig();
    case TokenKind::kw_static:
      return true;
    case TokenKind::kw_init:
      return inMembers || peekKind() != TokenKind::period;
    case TokenKind::kw_case:
      return inMembers;
    case TokenKind::identifier: {
      // `actor` and `macro` start a declaration only when a name follows on the same line.
      // Otherwise they are ordinary identifiers.
      if (atContextual(TokenKind::kw_actor) || atContextual(TokenKind::kw_macro)) {
        LexedToken next = peek();
        if (next.kind == TokenKind::identifier && !next.atStartOfLine) return true;
      }
      if ((atContextual(TokenKind::kw_prefix) || atContextual(TokenKind::kw_postfix) ||
           atContextual(TokenKind::kw_infix)) &&
          peekKind() == TokenKind::kw_operator) {
        return true;
      }
      return atModifier();
    }
    default:
      return false;
  }
}

Node* Parser::parseModifierList() {
  std::size_t start = listStart();
  // Each pass takes one modifier. An identifier is retagged to the contextual keyword from
  // keywordAmong; any other token keeps its own kind, such as kw_static or kw_class.
  while (atModifier()) {
    TokenKind keyword = at(TokenKind::identifier) ? keywordAmong(current_, contextualModifiers) : kind();
    // A fixity word before `operator` is left unconsumed, so that parseOperatorDecl takes it as
    // the fixity rather than as a modifier.
    if ((keyword == TokenKind::kw_prefix || keyword == TokenKind::kw_postfix ||
         keyword == TokenKind::kw_infix) &&
        peekKind() == TokenKind::kw_operator) {
      break;
    }
    Token* name = consumeAs(keyword);
    Node* detail = nullptr;
    // A detail is only `(word)` written right against the modifier, as in `private(set)` or
    // `unowned(unsafe)`. Lookahead confirms one identifier followed by `)` before anything is
    // consumed; any other parentheses stay for the caller.
    if (at(TokenKind::leftParen) && atAdjacent()) {
      Checkpoint saved = checkpoint();
      advance();
      bool hasDetail = at(TokenKind::identifier) && peekKind() == TokenKind::rightParen;
      rewind(saved);
      if (hasDetail) {
        Token* leftParen = consume();
        Token* word = consume();
        detail = make(NodeKind::DeclModifierDetail, {leftParen, word, consume()});
      }
    }
    push(make(NodeKind::DeclModifier, {name, detail}));
  }
  return finishList(NodeKind::DeclModifierList, start);
}

Node* Parser::parseDecl() {
  // The depth guard bounds recursion; past the limit, recoverTooDeep skips the construct instead
  // of parsing it. `#sourceLocation` is handled before attributes and modifiers are read.
  DepthGuard guard(*this);
  if (guard.tooDeep()) return recoverTooDeep();
  if (at(TokenKind::poundSourceLocation)) return parsePoundSourceLocation();
  // Attributes and modifiers are read for every declaration and passed to each routine below, even
  // when they are empty.
  Node* attributes = parseAttributeList();
  Node* modifiers = parseModifierList();
  switch (kind()) {
    case TokenKind::kw_import:
      return parseImportDecl(attributes, modifiers);
    case TokenKind::kw_let:
    case TokenKind::kw_var:
      return parseVariableDecl(attributes, modifiers);
    case TokenKind::kw_func:
      return parseFunctionDecl(attributes, modifiers);
    case TokenKind::kw_init:
      return parseInitializerDecl(attributes, modifiers);
    case TokenKind::kw_deinit: {
      Token* deinitKeyword = consume();
      Node* effects = parseEffectSpecifiers();
      Node* body = parseCodeBlockIfPresent();
      return make(NodeKind::DeinitializerDecl, {attributes, modifiers, deinitKeyword, effects, body});
    }
    case TokenKind::kw_subscript:
      return parseSubscriptDecl(attributes, modifiers);
    case TokenKind::kw_enum:
      return parseNominalDecl(NodeKind::EnumDecl, attributes, modifiers);
    case TokenKind::kw_struct:
      return parseNominalDecl(NodeKind::StructDecl, attributes, modifiers);
    case TokenKind::kw_class:
      return parseNominalDecl(NodeKind::ClassDecl, attributes, modifiers);
    case TokenKind::kw_protocol:
      return parseNominalDecl(NodeKind::ProtocolDecl, attributes, modifiers);
    case TokenKind::kw_extension:
      return parseExtensionDecl(attributes, modifiers);
    case TokenKind::kw_case:
      return parseEnumCaseDecl(attributes, modifiers);
    case TokenKind::kw_typealias:
      return parseTypeAliasDecl(attributes, modifiers);
    case TokenKind::kw_associatedtype:
      return parseAssociatedTypeDecl(attributes, modifiers);
    case TokenKind::kw_precedencegroup:
      return parsePrecedenceGroupDecl(attributes, modifiers);
    case TokenKind::kw_operator:
      return parseOperatorDecl(attributes, modifiers);
    case TokenKind::pound:
      return parseMacroExpansion(NodeKind::MacroExpansionDecl, attributes, modifiers);
    // These introducers arrive as identifier tokens, so they are tested by their contextual
    // keyword rather than in the keyword cases above.
    case TokenKind::identifier:
      if (atContextual(TokenKind::kw_actor))
        return parseNominalDecl(NodeKind::ActorDecl, attributes, modifiers);
      if (atContextual(TokenKind::kw_macro)) return parseMacroDecl(attributes, modifiers);
      if ((atContextual(TokenKind::kw_prefix) || atContextual(TokenKind::kw_postfix) ||
           atContextual(TokenKind::kw_infix)) &&
          peekKind() == TokenKind::kw_operator) {
        return parseOperatorDecl(attributes, modifiers);
      }
      break;
    default:
      break;
  }
  // No introducer was found. The attributes and modifiers read so far are kept in a MissingDecl
  // with a missing name, possibly without consuming any token; parseMemberBlockItemList detects
  // that case by comparing offsets.
  diagnose(DiagnosticID::expectedDeclaration, previousEnd_);
  return make(NodeKind::MissingDecl, {attributes, modifiers, missing(TokenKind::identifier)});
}

Node* Parser::parseMemberBlock() {
  // The enclosing expression context is cleared for the members, so a context that forbids
  // trailing closures does not reach inside the braces; it is restored afterwards. Without `{`, no
  // members are read and `}` is made missing without a second diagnostic.
  ExpressionContext saved = expressionContext_;
  expressionContext_ = {};
  Token* leftBrace = expect(TokenKind::leftBrace);
  Node* members =
      leftBrace->isPresent() ? parseMemberBlockItemList() : emptyList(NodeKind::MemberBlockItemList);
  Token* rightBrace = leftBrace->isPresent() ? expect(TokenKind::rightBrace) : missing(TokenKind::rightBrace);
  expressionContext_ = saved;
  return make(NodeKind::MemberBlock, {leftBrace, members, rightBrace});
}

Node* Parser::parseMemberBlockItemList() {
  std::size_t start = listStart();
  while (!at(TokenKind::rightBrace) && !at(TokenKind::endOfFile)) {
    // Inside a `#if` these directives end the current clause and are left for parseIfConfigDecl.
    // At depth zero they fall through to the unexpected-code path.
    if ((at(TokenKind::poundElseif) || at(TokenKind::poundElse) || at(TokenKind::poundEndif)) &&
        ifConfigDepth_ > 0)
      break;
    Node* decl;
    std::uint32_t before = current_.textStart();
    if (at(TokenKind::poundIf) && !atAttributeIfConfig()) {
      decl = parseIfConfigDecl(IfConfigContent::members);
    } else if (atDeclStart(true)) {
      decl = parseDecl();
      // A MissingDecl can come back without consuming a token. The always-true predicate then
      // stops after exactly one forced token, so the loop cannot spin.
      if (current_.textStart() == before) {
        // Nothing taken: keep what was built and move past one token.
        push(make(NodeKind::MemberBlockItem, {decl, nullptr}));
        decl = consumeUnexpected([](Parser&) { return true; }, true);
      }
    } else {
      // Text that does not begin a declaration is skipped up to a line that starts one, taking at
      // least one token.
      decl = consumeUnexpected(
          [](Parser& parser) { return parser.atStartOfLine() && parser.atDeclStart(true); }, true);
    }
    push(make(NodeKind::MemberBlockItem, {decl, consumeIf(TokenKind::semicolon)}));
  }
  return finishList(NodeKind::MemberBlockItemList, start);
}

Node* Parser::parseVariableDecl(Node* attributes, Node* modifiers) {
  // One `let` or `var` is shared by all bindings. `var a = 1, b: Int { 0 }` gives two
  // PatternBinding nodes, and only the second has accessors.
  Token* specifier = consume();
  std::size_t start = listStart();
  while (true) {
    Node* pattern = parseBindingPattern();
    Node* typeAnnotation = at(TokenKind::colon) ? parseTypeAnnotation() : nullptr;
    Node* initializer = at(TokenKind::equal) ? parseInitializerClause() : nullptr;
    Node* accessors = nullptr;
    // A `{` starts accessors only after a type or an initializer, and never when the context
    // forbids trailing closures; in that case the brace belongs to the enclosing statement.
    if (at(TokenKind::leftBrace) && (typeAnnotation || initializer) &&
        !expressionContext_.noTrailingClosure) {
      accessors = parseAccessorBlock();
    }
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::PatternBinding, {pattern, typeAnnotation, initializer, accessors, comma}));
    if (!comma) break;
  }
  return make(NodeKind::VariableDecl,
              {attributes, modifiers, specifier, finishList(NodeKind::PatternBindingList, start)});
}

// Called just after the accessor block's `{`.
bool Parser::atAccessorList() {
  // The lookahead skips `@name` attributes with adjacent arguments and then mutation modifiers. It
  // answers true when an accessor word follows together with a token that can come after one. `{
  // get set }` and `{ get }` qualify, while `{ return x }` does not and is parsed as a getter
  // body.
  Checkpoint saved = checkpoint();
  // Only the skipping of attribute arguments is charged against lookaheadLimit.
  std::uint32_t budget = lookaheadLimit;
  while (at(TokenKind::atSign) && budget > 0) {
    advance();
    if (atAnyKeywordOrIdentifier()) advance();
    if (at(TokenKind::leftParen) && atAdjacent()) skipBalanced(budget);
  }
  while (at(TokenKind::identifier) &&
         (text() == "mutating" || text() == "nonmutating" || text() == "__consuming" ||
          text() == "consuming" || text() == "borrowing")) {
    advance();
  }
  bool result = false;
  if ((at(TokenKind::identifier) && keywordAmong(current_, accessorKeywords) != TokenKind::identifier) ||
      at(TokenKind::kw_init)) {
    LexedToken next = peek();
    result = next.kind == TokenKind::leftBrace || next.kind == TokenKind::leftParen ||
             next.kind == TokenKind::rightBrace || next.kind == TokenKind::identifier ||
             next.kind == TokenKind::kw_throws || next.kind == TokenKind::kw_rethrows;
  }
  rewind(saved);
  return result;
}

Node* Parser::parseAccessorBlock() {
  Token* leftBrace = consume();
  Node* accessors;
  // When atAccessorList declines, the braces hold a statement list that forms an implicit getter.
  if (atAccessorList()) {
    std::size_t start = listStart();
    while (!at(TokenKind::rightBrace) && !at(TokenKind::endOfFile)) {
      Node* attributes = parseAttributeList();
      Node* modifier = nullptr;
      // Mutation modifiers are recognized by spelling, and keywordAmong supplies their kind, since
      // all of them are contextual modifiers.
      if (at(TokenKind::identifier) &&
          (text() == "mutating" || text() == "nonmutating" || text() == "__consuming" ||
           text() == "consuming" || text() == "borrowing")) {
        TokenKind modifierKind = keywordAmong(current_, contextualModifiers);
        modifier = make(NodeKind::DeclModifier, {consumeAs(modifierKind), nullptr});
      }
      TokenKind accessorKind = at(TokenKind::kw_init)      ? TokenKind::kw_init
                               : at(TokenKind::identifier) ? keywordAmong(current_, accessorKeywords)
                                                           : TokenKind::identifier;
      if (accessorKind == TokenKind::identifier) {
        // Not an accessor after all: what was read as its attributes and modifier stays, as unexpected text
        // together with what follows.
        std::size_t unexpectedStart = listStart();
        // An empty attribute list is dropped. The skip stops at the next accessor word and always
        // takes at least one token. For `{ get foo set }`, `foo` becomes unexpected and `set` is
        // parsed next.
        if (attributes->childCount() > 0) push(attributes);
        if (modifier) push(modifier);
        Node* rest = consumeUnexpected(
            [](Parser& parser) {
              return parser.at(TokenKind::identifier) &&
                     keywordAmong(parser.current_, accessorKeywords) != TokenKind::identifier;
            },
            true);
        // rest is empty or holds one run token, so splicing its children keeps the unexpected list
        // flat.
        for (Node* piece : rest->children()) push(piece);
        push(finishList(NodeKind::UnexpectedNodes, unexpectedStart));
        continue;
      }
      Token* specifier = consumeAs(accessorKind);
      Node* parameters = nullptr;
      // A parameter name is exactly one identifier in parentheses, as in `set(newValue)`.
      if (at(TokenKind::leftParen)) {
        Token* leftParen = consume();
        Token* name = expectIdentifier();
        parameters = make(NodeKind::AccessorParameters, {leftParen, name, expect(TokenKind::rightParen)});
      }
      Node* effects = parseEffectSpecifiers();
      bool outerYielding = inYieldingAccessor_;
      // The flag is true only while the body of `_read`, `_modify`, `read` or `modify` is parsed.
      // The outer value is restored afterwards, so a nested accessor cannot leave it changed.
      inYieldingAccessor_ = accessorKind == TokenKind::kw__read || accessorKind == TokenKind::kw__modify ||
                            accessorKind == TokenKind::kw_read || accessorKind == TokenKind::kw_modify;
      Node* body = parseCodeBlockIfPresent();
      inYieldingAccessor_ = outerYielding;
      push(make(NodeKind::AccessorDecl, {attributes, modifier, specifier, parameters, effects, body}));
    }
    accessors = finishList(NodeKind::AccessorDeclList, start);
  } else {
    // The implicit getter is parsed with the context cleared and then restored, as for a member
    // block.
    ExpressionContext saved = expressionContext_;
    expressionContext_ = {};
    accessors = parseCodeBlockItemList(ItemContext::codeBlock);
    expressionContext_ = saved;
  }
  return make(NodeKind::AccessorBlock, {leftBrace, accessors, expect(TokenKind::rightBrace)});
}

Token* Parser::parseDeclName() {
  // Operator names are always retagged as binaryOperator, even when they were lexed as prefix or
  // postfix. A keyword is taken as a name only on the same line as `func`; at the start of a line
  // it is more likely the next declaration.
  switch (kind()) {
    case TokenKind::identifier:
    case TokenKind::editorPlaceholder:
      return consume();
    case TokenKind::binaryOperator:
    case TokenKind::prefixOperator:
    case TokenKind::postfixOperator:
    case TokenKind::exclamationMark:
    case TokenKind::postfixQuestionMark:
    case TokenKind::infixQuestionMark:
    case TokenKind::prefixAmpersand:
    case TokenKind::arrow:
    case TokenKind::equal: {
      // `func ||<T>` lexes `||<` as one operator; the last `<` opens the generic clause when a name follows
      // it.
      std::string_view name = text();
      std::uint32_t end = current_.textEnd();
      // The split applies only when a letter or underscore follows at once. For `func ==<T>`, the
      // token `==<` keeps two characters with no trailing trivia, previousEnd_ moves to the `<`,
      // and relexing there makes `<` current. A `<` followed by a space stays part of the name.
      if (name.size() > 1 && name.back() == '<' && end < source_.size() &&
          (std::isalpha(static_cast<unsigned char>(source_[end])) || source_[end] == '_')) {
        Token* op = tree_.makeSourceToken(TokenKind::binaryOperator, current_.start, current_.leadingLength,
                                          current_.textLength - 1, 0);
        previousEnd_ = end - 1;
        relexFrom(end - 1, TokenKind::binaryOperator);
        return op;
      }
      return consumeAs(TokenKind::binaryOperator);
    }
    default:
      if (isKeyword(kind()) && !atStartOfLine()) return consumeAs(TokenKind::identifier);
      return expectIdentifier();
  }
}

Node* Parser::parseFunctionDecl(Node* attributes, Node* modifiers) {
  Token* funcKeyword = consume();
  Token* name = parseDeclName();
  Node* generics = atOperator("<") || (at(TokenKind::binaryOperator) && text().starts_with("<"))
                       ? parseGenericParameterClause()
                       : nullptr;
  // false makes the return clause optional: it is parsed only after `->`.
  Node* signature = parseFunctionSignature(false);
  Node* whereClause = parseGenericWhereClauseIfPresent();
  Node* body = parseCodeBlockIfPresent();
  return make(NodeKind::FunctionDecl,
              {attributes, modifiers, funcKeyword, name, generics, signature, whereClause, body});
}

Node* Parser::parseInitializerDecl(Node* attributes, Node* modifiers) {
  Token* initKeyword = consume();
  Token* optionalMark = nullptr;
  // `init?` and `init!` are taken only when the mark touches `init`.
  if ((at(TokenKind::postfixQuestionMark) || at(TokenKind::exclamationMark)) && atAdjacent()) {
    optionalMark = consume();
  }
  Node* generics = atOperator("<") ? parseGenericParameterClause() : nullptr;
  Node* signature = parseFunctionSignature(false);
  Node* whereClause = parseGenericWhereClauseIfPresent();
  Node* body = parseCodeBlockIfPresent();
  return make(NodeKind::InitializerDecl,
              {attributes, modifiers, initKeyword, optionalMark, generics, signature, whereClause, body});
}

Node* Parser::parseSubscriptDecl(Node* attributes, Node* modifiers) {
  Token* subscriptKeyword = consume();
  Node* generics = atOperator("<") ? parseGenericParameterClause() : nullptr;
  Node* parameters = parseFunctionParameterClause();
  Node* returnClause = parseReturnClause();
  Node* whereClause = parseGenericWhereClauseIfPresent();
  Node* accessors = at(TokenKind::leftBrace) ? parseAccessorBlock() : nullptr;
  return make(NodeKind::SubscriptDecl, {attributes, modifiers, subscriptKeyword, generics, parameters,
                                        returnClause, whereClause, accessors});
}

Node* Parser::parseNominalDecl(NodeKind nodeKind, Node* attributes, Node* modifiers) {
  // `actor` is an identifier token and is retagged; the other kinds keep their keyword.
  Token* keyword = nodeKind == NodeKind::ActorDecl ? consumeAs(TokenKind::kw_actor) : consume();
  Token* name = expectIdentifier();
  Node* generics = nullptr;
  if (atOperator("<")) {
    // Protocols take primary associated types, which are bare names, as in `protocol
    // Container<Item>`. The closing goes through expectRightAngle so that `>>` can be split.
    if (nodeKind == NodeKind::ProtocolDecl) {
      Token* leftAngle = consumeAs(TokenKind::leftAngle);
      std::size_t start = listStart();
      while (!at(TokenKind::endOfFile)) {
        Token* typeName = expectIdentifier();
        Token* comma = consumeIf(TokenKind::comma);
        push(make(NodeKind::PrimaryAssociatedType, {typeName, comma}));
        if (!comma) break;
      }
      Node* types = finishList(NodeKind::PrimaryAssociatedTypeList, start);
      generics = make(NodeKind::PrimaryAssociatedTypeClause, {leftAngle, types, expectRightAngle()});
    } else {
      generics = parseGenericParameterClause();
    }
  }
  Node* inheritance = at(TokenKind::colon) ? parseInheritanceClause() : nullptr;
  Node* whereClause = parseGenericWhereClauseIfPresent();
  Node* members = parseMemberBlock();
  return make(nodeKind, {attributes, modifiers, keyword, name, generics, inheritance, whereClause, members});
}

Node* Parser::parseExtensionDecl(Node* attributes, Node* modifiers) {
  Token* extensionKeyword = consume();
  // The extended type is parsed as a full type, so qualified and generic names are accepted.
  Node* extendedType = parseType();
  Node* inheritance = at(TokenKind::colon) ? parseInheritanceClause() : nullptr;
  Node* whereClause = parseGenericWhereClauseIfPresent();
  Node* members = parseMemberBlock();
  return make(NodeKind::ExtensionDecl,
              {attributes, modifiers, extensionKeyword, extendedType, inheritance, whereClause, members});
}

Node* Parser::parseEnumCaseDecl(Node* attributes, Node* modifiers) {
  Token* caseKeyword = consume();
  std::size_t start = listStart();
  // `case a, b(Int), c = 3` gives three elements. A keyword on the same line is accepted as a
  // name.
  while (true) {
    Token* name = at(TokenKind::identifier) || at(TokenKind::editorPlaceholder) ? consume()
                  : isKeyword(kind()) && !atStartOfLine() ? consumeAs(TokenKind::identifier)
                                                          : expectIdentifier();
    Node* parameters = nullptr;
    if (at(TokenKind::leftParen)) {
      Token* leftParen = consume();
      std::size_t parameterStart = listStart();
      while (!at(TokenKind::rightParen) && !at(TokenKind::endOfFile)) {
        Token* firstName = nullptr;
        Token* secondName = nullptr;
        Token* colon = nullptr;
        // There are three label forms. The first is `name: Type`. The second is a word that cannot
        // start a type, followed by an optional second name and a required `:`. The third is a
        // word that could be a type followed by another word, which counts as two names only when
        // a colon comes third. Otherwise the whole parameter is a type, as in `case value(Int)`.
        if (atAnyKeywordOrIdentifier() && peekKind() == TokenKind::colon) {
          firstName = consumeAs(at(TokenKind::wildcard) ? TokenKind::wildcard : TokenKind::identifier);
          colon = consume();
        } else if (atAnyKeywordOrIdentifier() && !atTypeStart()) {
          firstName = consumeAs(at(TokenKind::wildcard) ? TokenKind::wildcard : TokenKind::identifier);
          secondName = atAnyKeywordOrIdentifier() ? consumeAs(TokenKind::identifier) : nullptr;
          colon = expect(TokenKind::colon);
        } else if ((at(TokenKind::wildcard) || at(TokenKind::identifier)) &&
                   (peekKind() == TokenKind::identifier || isKeyword(peekKind()))) {
          // The check advances twice and always rewinds, so a parameter that is not labeled is
          // left untouched for parseType.
          Checkpoint saved = checkpoint();
          advance();
          advance();
          bool twoNames = at(TokenKind::colon);
          rewind(saved);
          if (twoNames) {
            firstName = consume();
            secondName = consumeAs(TokenKind::identifier);
            colon = consume();
          }
        }
        Node* type = parseType();
        Node* defaultValue = at(TokenKind::equal) ? parseInitializerClause() : nullptr;
        Token* comma = consumeIf(TokenKind::comma);
        // Enum case parameters always get an empty modifier list.
        push(make(NodeKind::EnumCaseParameter, {emptyList(NodeKind::DeclModifierList), firstName, secondName,
                                                colon, type, defaultValue, comma}));
        if (!comma) break;
      }
      Node* list = finishList(NodeKind::EnumCaseParameterList, parameterStart);
      parameters = make(NodeKind::EnumCaseParameterClause, {leftParen, list, expect(TokenKind::rightParen)});
    }
    Node* rawValue = at(TokenKind::equal) ? parseInitializerClause() : nullptr;
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::EnumCaseElement, {name, parameters, rawValue, comma}));
    if (!comma) break;
  }
  return make(NodeKind::EnumCaseDecl,
              {attributes, modifiers, caseKeyword, finishList(NodeKind::EnumCaseElementList, start)});
}

Node* Parser::parseTypeAliasDecl(Node* attributes, Node* modifiers) {
  Token* keyword = consume();
  Token* name = expectIdentifier();
  Node* generics = atOperator("<") ? parseGenericParameterClause() : nullptr;
  // The `=` and its type are required; a missing `=` is diagnosed by parseTypeInitializerClause.
  Node* initializer = parseTypeInitializerClause();
  Node* whereClause = parseGenericWhereClauseIfPresent();
  return make(NodeKind::TypeAliasDecl,
              {attributes, modifiers, keyword, name, generics, initializer, whereClause});
}

Node* Parser::parseAssociatedTypeDecl(Node* attributes, Node* modifiers) {
  Token* keyword = consume();
  Token* name = expectIdentifier();
  Node* inheritance = at(TokenKind::colon) ? parseInheritanceClause() : nullptr;
  // Unlike in a type alias, the default type here is optional and is read only after `=`.
  Node* initializer = at(TokenKind::equal) ? parseTypeInitializerClause() : nullptr;
  Node* whereClause = parseGenericWhereClauseIfPresent();
  return make(NodeKind::AssociatedTypeDecl,
              {attributes, modifiers, keyword, name, inheritance, initializer, whereClause});
}

Node* Parser::parseImportDecl(Node* attributes, Node* modifiers) {
  Token* importKeyword = consume();
  Token* importKind = nullptr;
  // An optional kind word narrows the import, as in `import struct Pkg.Point`.
  switch (kind()) {
    case TokenKind::kw_typealias:
    case TokenKind::kw_struct:
    case TokenKind::kw_class:
    case TokenKind::kw_enum:
    case TokenKind::kw_protocol:
    case TokenKind::kw_let:
    case TokenKind::kw_var:
    case TokenKind::kw_func:
      importKind = consume();
      break;
    default:
      break;
  }
  std::size_t start = listStart();
  while (true) {
    Token* name =
        at(TokenKind::binaryOperator) || at(TokenKind::prefixOperator) || at(TokenKind::postfixOperator)
            ? consume()
            : expectIdentifier();
    // The path continues only through a `.` on the same line. A `.` at the start of a line ends
    // the import.
    Token* period = at(TokenKind::period) && !atStartOfLine() ? consume() : nullptr;
    push(make(NodeKind::ImportPathComponent, {name, period}));
    if (!period) break;
  }
  return make(NodeKind::ImportDecl, {attributes, modifiers, importKeyword, importKind,
                                     finishList(NodeKind::ImportPathComponentList, start)});
}

Node* Parser::parseOperatorDecl(Node* attributes, Node* modifiers) {
  Token* fixity = nullptr;
  // An identifier is retagged to its contextual keyword when it spells one. With no identifier, a
  // missing `infix` is made without a diagnostic.
  if (at(TokenKind::identifier))
    fixity = consumeAs(keywordAmong(current_, contextualModifiers));
  else
    fixity = missing(TokenKind::kw_infix);
  Token* operatorKeyword = expect(TokenKind::kw_operator);
  Token* name = parseDeclName();
  Node* precedence = nullptr;
  // In `: Group, A, B`, the first name is the precedence group and each later comma-prefixed name
  // becomes a DesignatedType.
  if (at(TokenKind::colon)) {
    Token* colon = consume();
    Token* group = expectIdentifier();
    std::size_t start = listStart();
    while (at(TokenKind::comma)) {
      Token* comma = consume();
      push(make(NodeKind::DesignatedType, {comma, expectIdentifier()}));
    }
    precedence = make(NodeKind::OperatorPrecedenceAndTypes,
                      {colon, group, finishList(NodeKind::DesignatedTypeList, start)});
  }
  return make(NodeKind::OperatorDecl, {attributes, modifiers, fixity, operatorKeyword, name, precedence});
}

Node* Parser::parsePrecedenceGroupDecl(Node* attributes, Node* modifiers) {
  Token* keyword = consume();
  Token* name = expectIdentifier();
  Token* leftBrace = expect(TokenKind::leftBrace);
  std::size_t start = listStart();
  // Without `{`, no attributes are read and `}` is made missing with no second diagnostic. The
  // loop ends at the first token that is not an identifier.
  while (leftBrace->isPresent() && at(TokenKind::identifier)) {
    std::string_view label = text();
    Token* labelToken = consume();
    Token* colon = expect(TokenKind::colon);
    // `higherThan` and `lowerThan` take a comma list of groups. `assignment` gives an assignment
    // node, and any other label is stored as associativity. Values may be keywords, such as
    // `true`.
    if (label == "higherThan" || label == "lowerThan") {
      std::size_t names = listStart();
      while (true) {
        Token* group = expectIdentifier();
        Token* comma = consumeIf(TokenKind::comma);
        push(make(NodeKind::PrecedenceGroupName, {group, comma}));
        if (!comma) break;
      }
      push(make(NodeKind::PrecedenceGroupRelation,
                {labelToken, colon, finishList(NodeKind::PrecedenceGroupNameList, names)}));
    } else {
      Token* value = atAnyKeywordOrIdentifier() ? consume() : expectIdentifier();
      push(make(label == "assignment" ? NodeKind::PrecedenceGroupAssignment
                                      : NodeKind::PrecedenceGroupAssociativity,
                {labelToken, colon, value}));
    }
  }
  Node* groupAttributes = finishList(NodeKind::PrecedenceGroupAttributeList, start);
  Token* rightBrace = leftBrace->isPresent() ? expect(TokenKind::rightBrace) : missing(TokenKind::rightBrace);
  return make(NodeKind::PrecedenceGroupDecl,
              {attributes, modifiers, keyword, name, leftBrace, groupAttributes, rightBrace});
}

Node* Parser::parseMacroDecl(Node* attributes, Node* modifiers) {
  // `macro` is an identifier token retagged as kw_macro. The definition after `=` is parsed as an
  // ordinary expression.
  Token* macroKeyword = consumeAs(TokenKind::kw_macro);
  Token* name = expectIdentifier();
  Node* generics = atOperator("<") ? parseGenericParameterClause() : nullptr;
  Node* signature = parseFunctionSignature(false);
  Node* definition = at(TokenKind::equal) ? parseInitializerClause() : nullptr;
  Node* whereClause = parseGenericWhereClauseIfPresent();
  return make(NodeKind::MacroDecl,
              {attributes, modifiers, macroKeyword, name, generics, signature, definition, whereClause});
}

Node* Parser::parseMacroExpansion(NodeKind nodeKind, Node* attributes, Node* modifiers) {
  // Only the declaration form stores attributes and modifiers. A keyword name is retagged as an
  // identifier.
  Token* pound = consume();
  Token* name =
      at(TokenKind::identifier) || isKeyword(kind()) ? consumeAs(TokenKind::identifier) : expectIdentifier();
  // Generic arguments are taken only when `<` touches the name and lookahead confirms an argument
  // list rather than a comparison.
  Node* generics = atOperator("<") && atAdjacent() && atGenericArgumentsInExpression()
                       ? parseGenericArgumentClause()
                       : nullptr;
  // `#error ("message")`: the arguments may follow after a space, not on a later line.
  Token* leftParen = at(TokenKind::leftParen) && !atStartOfLine() ? consume() : nullptr;
  Node* arguments =
      leftParen ? parseLabeledExprList(TokenKind::rightParen) : emptyList(NodeKind::LabeledExprList);
  Token* rightParen = leftParen ? expect(TokenKind::rightParen) : nullptr;
  Node* trailingClosure = nullptr;
  Node* additional = nullptr;
  if (atTrailingClosure()) {
    trailingClosure = parseClosureExpr();
    additional = parseAdditionalTrailingClosures();
  } else {
    // Without a trailing closure, an empty additional-closure list is still stored.
    additional = emptyList(NodeKind::MultipleTrailingClosureElementList);
  }
  if (nodeKind == NodeKind::MacroExpansionDecl) {
    return make(nodeKind, {attributes, modifiers, pound, name, generics, leftParen, arguments, rightParen,
                           trailingClosure, additional});
  }
  return make(nodeKind,
              {pound, name, generics, leftParen, arguments, rightParen, trailingClosure, additional});
}

Node* Parser::parseFunctionSignature(bool requireReturnClause) {
  Node* parameters = parseFunctionParameterClause();
  Node* effects = parseEffectSpecifiers();
  // When requireReturnClause is true, the arrow is expected and its absence is diagnosed.
  Node* returnClause = at(TokenKind::arrow) || requireReturnClause ? parseReturnClause() : nullptr;
  return make(NodeKind::FunctionSignature, {parameters, effects, returnClause});
}

Node* Parser::parseFunctionParameterClause() {
  // The expression context is cleared for the clause and restored at the end.
  ExpressionContext saved = expressionContext_;
  expressionContext_ = {};
  Token* leftParen = expect(TokenKind::leftParen);
  std::size_t start = listStart();
  while (leftParen->isPresent() && !at(TokenKind::rightParen) && !at(TokenKind::endOfFile)) {
    std::uint32_t before = current_.textStart();
    Node* attributes = parseAttributeList();
    Node* modifiers = emptyList(NodeKind::DeclModifierList);
    // The first name may be any keyword except `inout`, and `_` keeps its wildcard kind. A second
    // name is taken when another word comes before `:`.
    Token* firstName = atAnyKeywordOrIdentifier() && !at(TokenKind::kw_inout)
                           ? consumeAs(at(TokenKind::wildcard) ? TokenKind::wildcard : TokenKind::identifier)
                           : expectIdentifier();
    Token* secondName = atAnyKeywordOrIdentifier() && !at(TokenKind::colon)
                            ? consumeAs(at(TokenKind::wildcard) ? TokenKind::wildcard : TokenKind::identifier)
                            : nullptr;
    Token* colon = expect(TokenKind::colon);
    Node* type = parseType();
    // A `...` operator after the type is retagged as the ellipsis.
    Token* ellipsis = atOperator("...") ? consumeAs(TokenKind::ellipsis) : nullptr;
    Node* defaultValue = at(TokenKind::equal) ? parseInitializerClause() : nullptr;
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::FunctionParameter,
              {attributes, modifiers, firstName, secondName, colon, type, ellipsis, defaultValue, comma}));
    if (!comma) {
      // Leftover tokens before `)` become one unexpected run only if this parameter consumed
      // something. Otherwise only the missing `)` is diagnosed.
      if (!at(TokenKind::rightParen) && current_.textStart() != before) {
        push(consumeUnexpected([](Parser&) { return false; }));
      }
      break;
    }
  }
  Node* parameters = finishList(NodeKind::FunctionParameterList, start);
  Token* rightParen = leftParen->isPresent() ? expect(TokenKind::rightParen) : missing(TokenKind::rightParen);
  expressionContext_ = saved;
  return make(NodeKind::FunctionParameterClause, {leftParen, parameters, rightParen});
}

Node* Parser::parseEffectSpecifiers() {
  Token* asyncSpecifier = nullptr;
  // `async` is contextual and is retagged. `reasync` is matched by spelling and keeps its lexed
  // kind.
  if (atContextual(TokenKind::kw_async))
    asyncSpecifier = consumeAs(TokenKind::kw_async);
  else if (at(TokenKind::identifier) && text() == "reasync")
    asyncSpecifier = consume();
  Node* throwsClause = nullptr;
  if (at(TokenKind::kw_throws) || at(TokenKind::kw_rethrows)) {
    Token* throwsSpecifier = consume();
    // A thrown type is read only from a `(` that touches `throws`, as in `throws(E)`.
    Token* leftParen = at(TokenKind::leftParen) && atAdjacent() ? consume() : nullptr;
    Node* type = leftParen ? parseType() : nullptr;
    Token* rightParen = leftParen ? expect(TokenKind::rightParen) : nullptr;
    throwsClause = make(NodeKind::ThrowsClause, {throwsSpecifier, leftParen, type, rightParen});
  }
  // When neither effect is written, the result is null rather than an empty node.
  if (!asyncSpecifier && !throwsClause) return nullptr;
  return make(NodeKind::EffectSpecifiers, {asyncSpecifier, throwsClause});
}

Node* Parser::parseReturnClause() {
  Token* arrow = expect(TokenKind::arrow);
  return make(NodeKind::ReturnClause, {arrow, parseType()});
}

Node* Parser::parseInheritanceClause() {
  Token* colon = consume();
  std::size_t start = listStart();
  while (true) {
    Node* type = parseType();
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::InheritedType, {type, comma}));
    if (!comma) break;
  }
  return make(NodeKind::InheritanceClause, {colon, finishList(NodeKind::InheritedTypeList, start)});
}

Node* Parser::parseGenericParameterClause() {
  Token* leftAngle = consumeAs(TokenKind::leftAngle);
  std::size_t start = listStart();
  // The loop stops at any token whose text begins with `>`; expectRightAngle later splits such a
  // token.
  while (!at(TokenKind::endOfFile) && !(atOperator(">") || text().starts_with(">"))) {
    Node* attributes = parseAttributeList();
    Token* specifier = nullptr;
    // `each` and `let` count as specifiers only when a name follows, so a parameter named `each`
    // still parses.
    if ((atContextual(TokenKind::kw_each) || at(TokenKind::kw_let)) && peekKind() == TokenKind::identifier) {
      specifier = at(TokenKind::kw_let) ? consume() : consumeAs(TokenKind::kw_each);
    }
    Token* name = expectIdentifier();
    Token* colon = consumeIf(TokenKind::colon);
    Node* inherited = colon ? parseType() : nullptr;
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::GenericParameter, {attributes, specifier, name, colon, inherited, comma}));
    if (!comma) break;
  }
  Node* parameters = finishList(NodeKind::GenericParameterList, start);
  // A where clause may appear inside the angle brackets, before the `>`.
  Node* whereClause = parseGenericWhereClauseIfPresent();
  return make(NodeKind::GenericParameterClause, {leftAngle, parameters, whereClause, expectRightAngle()});
}

Node* Parser::parseGenericWhereClause() {
  // Requirements are separated by commas: `T: P` is a conformance, `T: _Trivial(64, 8)` is a
  // layout with optional size and alignment, and `T == U` is a same-type requirement.
  Token* whereKeyword = consume();
  std::size_t start = listStart();
  while (true) {
    Node* left = parseType();
    Node* requirement;
    if (at(TokenKind::colon)) {
      Token* colon = consume();
      // Layout names are matched by exact spelling. Any other word after `:` starts a conformance
      // type.
      if (at(TokenKind::identifier) && text().starts_with("_") &&
          (text() == "_Trivial" || text() == "_TrivialAtMost" || text() == "_TrivialStride" ||
           text() == "_UnknownLayout" || text() == "_RefCountedObject" ||
           text() == "_NativeRefCountedObject" || text() == "_Class" || text() == "_NativeClass" ||
           text() == "_BridgeObject")) {
        Token* layout = consume();
        Token* leftParen = consumeIf(TokenKind::leftParen);
        Token* size = leftParen ? expect(TokenKind::integerLiteral) : nullptr;
        Token* comma = leftParen ? consumeIf(TokenKind::comma) : nullptr;
        Token* alignment = comma ? expect(TokenKind::integerLiteral) : nullptr;
        Token* rightParen = leftParen ? expect(TokenKind::rightParen) : nullptr;
        requirement = make(NodeKind::LayoutRequirement,
                           {left, colon, layout, leftParen, size, comma, alignment, rightParen});
      } else {
        requirement = make(NodeKind::ConformanceRequirement, {left, colon, parseType()});
      }
    } else if (atOperator("==")) {
      Token* equal = consume();
      // For `N == 3` or `N == -1`, the right side is parsed as an expression rather than a type.
      Node* right =
          at(TokenKind::integerLiteral) || at(TokenKind::prefixOperator) ? parseExpression() : parseType();
      requirement = make(NodeKind::SameTypeRequirement, {left, equal, right});
    } else {
      // With neither `:` nor `==`, a conformance with a diagnosed missing colon and a missing type
      // is built, so the comma loop can continue.
      requirement = make(
          NodeKind::ConformanceRequirement,
          {left, expect(TokenKind::colon), make(NodeKind::MissingType, {missing(TokenKind::identifier)})});
    }
    Token* comma = consumeIf(TokenKind::comma);
    push(make(NodeKind::GenericRequirement, {requirement, comma}));
    if (!comma) break;
  }
  return make(NodeKind::GenericWhereClause,
              {whereKeyword, finishList(NodeKind::GenericRequirementList, start)});
}

Node* Parser::parseInitializerClause() {
  // The caller has already checked for `=`, so it is consumed directly.
  Token* equal = consume();
  return make(NodeKind::InitializerClause, {equal, parseExpression()});
}

Node* Parser::parseTypeInitializerClause() {
  Token* equal = expect(TokenKind::equal);
  return make(NodeKind::TypeInitializerClause, {equal, parseType()});
}

Node* Parser::parseIfConfigDecl(IfConfigContent content) {
  DepthGuard guard(*this);
  if (guard.tooDeep()) return recoverTooDeep();
  std::size_t start = listStart();
  // While the depth is raised, a member list stops at `#elseif`, `#else` and `#endif`, leaving
  // them for this loop. The depth is lowered again before `#endif` is expected.
  ++ifConfigDepth_;
  do {
    // The first pass consumes the `#if` itself. Later passes consume each `#elseif` or `#else`
    // that ended the previous clause.
    Token* keyword = consume();
    Node* condition = nullptr;
    if (keyword->tokenKind() != TokenKind::poundElse) {
      // Conditions forbid trailing closures and stop at the start of a line, so the clause body on
      // the next line is not read as part of the condition.
      condition = parseExpressionWith({.noTrailingClosure = true, .stopAtLineStart = true, .pattern = false});
    }
    Node* elements = nullptr;
    switch (content) {
      case IfConfigContent::statements:
        elements = parseCodeBlockItemList(ItemContext::codeBlock);
        break;
      case IfConfigContent::members:
        elements = parseMemberBlockItemList();
        break;
      case IfConfigContent::switchCases:
        elements = parseSwitchCaseList();
        break;
      case IfConfigContent::attributes:
        elements = parseAttributeList();
        break;
      case IfConfigContent::postfixExpression:
        // In a postfix chain, a clause holds elements only when it begins with `.`.
        elements = at(TokenKind::period) ? parsePostfixExpression() : nullptr;
        break;
    }
    push(make(NodeKind::IfConfigClause, {keyword, condition, elements}));
  } while (at(TokenKind::poundElseif) || at(TokenKind::poundElse));
  --ifConfigDepth_;
  Node* clauses = finishList(NodeKind::IfConfigClauseList, start);
  return make(NodeKind::IfConfigDecl, {clauses, expect(TokenKind::poundEndif)});
}

Node* Parser::parsePoundSourceLocation() {
  // `#sourceLocation(file: "f", line: 3)` fills the arguments, while `#sourceLocation()` leaves
  // them null. Labels are accepted as any identifier and are not checked by spelling.
  Token* keyword = consume();
  Token* leftParen = expect(TokenKind::leftParen);
  Node* arguments = nullptr;
  if (at(TokenKind::identifier)) {
    Token* fileLabel = consume();
    Token* fileColon = expect(TokenKind::colon);
    // When the file value is not a string, a literal is built from a diagnosed missing opening
    // quote, no segments and a missing closing quote, so the arguments keep their shape.
    Node* fileName = at(TokenKind::stringQuote)
                         ? parseStringLiteral()
                         : make(NodeKind::StringLiteralExpr, {nullptr, expect(TokenKind::stringQuote),
                                                              emptyList(NodeKind::StringLiteralSegmentList),
                                                              missing(TokenKind::stringQuote), nullptr});
    Token* comma = expect(TokenKind::comma);
    Token* lineLabel = expectIdentifier();
    Token* lineColon = expect(TokenKind::colon);
    Token* lineNumber = expect(TokenKind::integerLiteral);
    arguments = make(NodeKind::PoundSourceLocationArguments,
                     {fileLabel, fileColon, fileName, comma, lineLabel, lineColon, lineNumber});
  }
  return make(NodeKind::PoundSourceLocation, {keyword, leftParen, arguments, expect(TokenKind::rightParen)});
}

}  // namespace tresslo::syntax
