#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "syntax/ExperimentalFeatures.h"
#include "syntax/Lexer.h"
#include "syntax/Tree.h"

namespace tresslo::syntax {

// Recursive-descent parser over the lexer's token stream. Internal to the
// syntax layer; use parse() from Parse.h.
class Parser {
 public:
  Parser(Tree& tree, const ExperimentalFeatures& features);
  Node* parseSourceFile();

 private:
  // Where a list of items stands; decides which tokens end it.
  enum class ItemContext : std::uint8_t { topLevel, codeBlock, closure, switchCase, members };
  // What the clauses of a #if hold.
  enum class IfConfigContent : std::uint8_t {
    statements,
    members,
    switchCases,
    attributes,
    postfixExpression
  };

  struct Checkpoint {
    LexedToken current;
    LexedToken next;
    Lexer::State lexerState;
    std::uint32_t previousEnd;
  };

  // Counts nesting on entry to a recursive rule; past the limit the rule
  // gives up and the construct is kept as unexpected tokens.
  class DepthGuard {
   public:
    explicit DepthGuard(Parser& parser) : parser_(parser) { ++parser_.depth_; }
    ~DepthGuard() { --parser_.depth_; }
    bool tooDeep() const { return parser_.depth_ > maximumDepth; }

   private:
    Parser& parser_;
  };
  static constexpr std::uint32_t maximumDepth = 256;
  // Bound on how far a lookahead scans, which keeps parsing linear.
  static constexpr std::uint32_t lookaheadLimit = 4096;

  // Flags that change how expressions parse in a region; saved and restored around it.
  struct ExpressionContext {
    bool noTrailingClosure = false;  // conditions and other places followed by a body
    bool stopAtLineStart = false;    // #if conditions end with their line
    bool pattern = false;            // case patterns allow `let x` inside expressions
    bool attributeArguments = false;  // `@attached(extension)`, `@_lifetime(borrow x)`
  };

  // ---- tokens (ParserCore.cpp)
  TokenKind kind() const { return current_.kind; }
  bool at(TokenKind kind) const { return current_.kind == kind; }
  std::string_view text() const { return source_.substr(current_.textStart(), current_.textLength); }
  bool atContextual(TokenKind keyword) const {
    return current_.kind == TokenKind::identifier && current_.keyword == keyword;
  }
  bool atOperator(std::string_view spelling) const;
  bool atStartOfLine() const { return current_.atStartOfLine; }
  // No trivia separates the current token from the previous one.
  bool atAdjacent() const { return current_.textStart() == previousEnd_; }
  bool atIdentifierLike() const;
  static bool isAnyKeywordOrIdentifier(TokenKind kind);
  bool atAnyKeywordOrIdentifier() const { return isAnyKeywordOrIdentifier(kind()); }
  Token* consume();
  Token* consumeAs(TokenKind kind);
  Token* consumeIf(TokenKind kind) { return at(kind) ? consume() : nullptr; }
  Token* consumeContextualIf(TokenKind keyword);
  Token* expect(TokenKind kind);
  Token* expectContextual(TokenKind keyword);
  Token* expectIdentifier();
  Token* expectRightAngle();
  // Moves past the leading `>` of the current operator token and lexes the rest again: `>>`, `>?>` and `>!>`
  // close generic arguments one `>` at a time.
  void advancePastLeadingRightAngle();
  Token* missing(TokenKind kind) { return tree_.makeMissingToken(kind); }
  void advance();
  // Lexes again from `position` inside the current token, as after a token of `previousKind`.
  void relexFrom(std::uint32_t position, TokenKind previousKind);
  Checkpoint checkpoint() const { return {current_, next_, lexer_.state(), previousEnd_}; }
  void rewind(const Checkpoint& checkpoint);
  const LexedToken& peek() const { return next_; }
  TokenKind peekKind() const { return next_.kind; }
  std::string_view textOf(const LexedToken& token) const {
    return source_.substr(token.textStart(), token.textLength);
  }
  void diagnose(DiagnosticID id, std::uint32_t offset, std::string_view argument = {});
  void diagnoseExpected(TokenKind kind);

  // ---- node building (ParserCore.cpp)
  Node* make(NodeKind kind, std::initializer_list<Node*> children) { return tree_.makeNode(kind, children); }
  std::size_t listStart() const { return scratch_.size(); }
  void push(Node* node) { scratch_.push_back(node); }
  Node* finishList(NodeKind kind, std::size_t start);
  Node* emptyList(NodeKind kind) { return tree_.makeNode(kind, std::span<Node* const>()); }
  // Consumes tokens into an UnexpectedNodes node until `stop` says so or a
  // closing bracket of an outer level comes.
  // With `atLeastOne` the current token is taken even where it would stop the
  // run; without `closersEnd` a closing bracket of an outer level does not end it.
  using StopPredicate = bool (*)(Parser&);
  Node* consumeUnexpected(StopPredicate stop, bool atLeastOne = false, bool closersEnd = true);
  Node* recoverTooDeep();
  // An UnexpectedNodes node holding the tokens from `first` to the last one
  // consumed as a single unexpectedCode token (empty when nothing was consumed).
  Node* unexpectedRun(const LexedToken& first, bool consumed, bool report = true);
  bool skipBalanced(std::uint32_t& budget);

  // ---- items and blocks (ParserStatements.cpp)
  Node* parseCodeBlockItemList(ItemContext context);
  static StopPredicate unexpectedItemEnd(ItemContext context);
  bool atItemListEnd(ItemContext context) const;
  Node* parseCodeBlockItem(ItemContext context);
  Node* parseStatement();
  Node* parseCodeBlock();
  // A body where one may follow, as after a declaration's signature; null when none does.
  Node* parseCodeBlockIfPresent() { return at(TokenKind::leftBrace) ? parseCodeBlock() : nullptr; }
  Node* parseIfExpr();
  Node* parseSwitchExpr();
  Node* parseSwitchCaseList();
  Node* parseSwitchCase();
  Node* parseDoStmt();
  Node* parseCatchClauses();
  Node* parseForStmt();
  Node* parseConditionElementList();
  Node* parseConditionElement();
  Node* parseWhereClause();
  bool atStatementKeyword() const;
  bool atLabeledStatement();
  bool canStartExpressionOnSameLine();

  // ---- declarations (ParserDeclarations.cpp)
  bool atDeclStart(bool inMembers);
  Node* parseDecl();
  Node* parseMemberBlock();
  Node* parseMemberBlockItemList();
  Node* parseModifierList();
  bool atModifier();
  bool atContextualModifier() const;
  Node* parseVariableDecl(Node* attributes, Node* modifiers);
  Node* parseAccessorBlock();
  bool atAccessorList();
  Node* parseFunctionDecl(Node* attributes, Node* modifiers);
  Node* parseInitializerDecl(Node* attributes, Node* modifiers);
  Node* parseSubscriptDecl(Node* attributes, Node* modifiers);
  Node* parseNominalDecl(NodeKind kind, Node* attributes, Node* modifiers);
  Node* parseExtensionDecl(Node* attributes, Node* modifiers);
  Node* parseEnumCaseDecl(Node* attributes, Node* modifiers);
  Node* parseTypeAliasDecl(Node* attributes, Node* modifiers);
  Node* parseAssociatedTypeDecl(Node* attributes, Node* modifiers);
  Node* parseImportDecl(Node* attributes, Node* modifiers);
  Node* parseOperatorDecl(Node* attributes, Node* modifiers);
  Node* parsePrecedenceGroupDecl(Node* attributes, Node* modifiers);
  Node* parseMacroDecl(Node* attributes, Node* modifiers);
  Node* parseMacroExpansion(NodeKind kind, Node* attributes, Node* modifiers);
  Node* parseFunctionSignature(bool requireReturnClause);
  Node* parseFunctionParameterClause();
  Node* parseEffectSpecifiers();
  Node* parseReturnClause();
  Node* parseInheritanceClause();
  Node* parseGenericParameterClause();
  Node* parseGenericWhereClause();
  Node* parseGenericWhereClauseIfPresent() { return at(TokenKind::kw_where) ? parseGenericWhereClause() : nullptr; }
  Node* parseInitializerClause();
  Node* parseTypeInitializerClause();
  Node* parseIfConfigDecl(IfConfigContent content);
  Node* parsePoundSourceLocation();
  Token* parseDeclName();

  // ---- attributes (ParserAttributes.cpp)
  Node* parseAttributeList();
  Node* parseAttribute();
  bool atAttributeIfConfig();
  Node* parseAttributeArguments(std::string_view name);
  Node* parseAvailabilityArgumentList();
  Node* parsePlatformVersion();
  Node* parseVersionTuple();
  Node* parsePlatformVersionItemList();
  Node* parseDifferentiableArguments();
  Node* parseWithRespectToArgument();
  Node* parseDerivativeArguments();
  Node* parseSpecializeArguments();
  Node* parseObjCSelector();
  Node* parseDocumentationArguments();
  bool ifConfigStartsWith(bool (*predicate)(TokenKind, std::string_view));

  // ---- expressions (ParserExpressions.cpp)
  Node* parseExpression();
  Node* parseExpressionWith(ExpressionContext context);
  Node* parseSequenceElement();
  Node* parseInfixOperator();
  Node* parsePostfixExpression();
  Node* parsePostfixSuffixes(Node* base);
  Node* parsePrimaryExpression();
  Node* parseDeclReference(Token* name);
  Node* parseMemberAccess(Node* base);
  Node* parseTupleExpr();
  Node* parseCollectionExpr();
  Node* parseClosureExpr();
  bool atClosureSignature();
  Node* parseClosureSignature();
  Node* parseStringLiteral();
  Node* parseKeyPathExpr();
  Node* parseLabeledExprList(TokenKind closer);
  // The closures after a call: the first one and the labelled ones after it (both null when none follows).
  struct TrailingClosures {
    Node* first;
    Node* additional;
  };
  TrailingClosures parseTrailingClosures();
  Node* parseAdditionalTrailingClosures();
  bool atTrailingClosure();
  // With `judgeFollower`, the token after the closing `>` must be one that can follow a type in an
  // expression.
  bool atGenericArgumentsInExpression(bool judgeFollower = true);
  bool atArgumentLabel();
  bool atPostfixIfConfig();

  // ---- types (ParserTypes.cpp)
  Node* parseType();
  Node* parseNonCompositionType();
  Node* parseSimpleType();
  Node* parseTypePostfixes(Node* base);
  Node* parseTupleOrFunctionType();
  Node* parseCollectionType();
  Node* parseGenericArgumentClause();
  bool atTypeSpecifier() const;
  bool atTypeStart() const;

  // ---- patterns (ParserPatterns.cpp)
  Node* parseBindingPattern();
  Node* parseMatchingPattern();
  Node* patternFromExpression(Node* expression);
  Node* parseTypeAnnotation();

  Tree& tree_;
  const ExperimentalFeatures& features_;
  std::string_view source_;
  std::vector<Diagnostic> lexerDiagnostics_;
  Lexer lexer_;
  LexedToken current_;
  // The token after the current one, lexed ahead so that a peek costs nothing; the lexer stands after it.
  LexedToken next_;
  std::uint32_t previousEnd_ = 0;
  std::uint32_t depth_ = 0;
  std::uint32_t ifConfigDepth_ = 0;
  bool reportedTooDeep_ = false;
  ExpressionContext expressionContext_;
  // `yield` is a statement only in the body of an accessor that yields (`_read`, `_modify`, `read`, `modify`);
  // elsewhere it names a function.
  bool inYieldingAccessor_ = false;
  std::vector<Node*> scratch_;
};

}  // namespace tresslo::syntax
