/*
 * Turns source text into a syntax tree using a two-token window over the lexer. `parse` builds the
 * Tree, the Parser lexes current_ and next_ ahead of time, and parseSourceFile turns consumed
 * tokens into source tokens and nodes that the tree owns. Every consumption goes through
 * consumeAs, which records previousEnd_ for diagnostics and slides the window forward by one
 * token. Lookahead saves a Checkpoint, advances and rewinds, while splitting a compound operator
 * relexes from an offset inside it. Lists are built on the shared scratch_ stack, and recovery
 * folds skipped text into a single unexpected-code token.
 */
#include <algorithm>
#include <limits>

#include "syntax/Parse.h"
#include "syntax/Parser.h"

namespace tresslo::syntax {

Tree parse(std::string_view source, const ExperimentalFeatures& features) {
  if (source.size() >= std::numeric_limits<std::uint32_t>::max()) {
    // Offsets are 32-bit; keep the text out of the parser rather than wrap around.
    Tree tree(std::string_view{});
    tree.addDiagnostic(Diagnostic::make(DiagnosticID::sourceTooLarge, 0));
    // The parser still runs over the empty text, so the caller gets a tree with a SourceFile root,
    // as on the normal path.
    Parser parser(tree, features);
    tree.setParsedRoot(parser.parseSourceFile());
    return tree;
  }
  Tree tree(source);
  Parser parser(tree, features);
  tree.setParsedRoot(parser.parseSourceFile());
  return tree;
}

// Both window slots are filled before any parse method runs: current_ is the token under
// examination and next_ is the one-token lookahead.
Parser::Parser(Tree& tree, const ExperimentalFeatures& features)
    : tree_(tree), features_(features), source_(tree.source()), lexer_(source_, lexerDiagnostics_) {
  lexer_.lex(current_);
  lexer_.lex(next_);
}

Node* Parser::parseSourceFile() {
  Token* shebang = consumeIf(TokenKind::shebang);
  Node* statements = parseCodeBlockItemList(ItemContext::topLevel);
  Token* endOfFile = consumeAs(TokenKind::endOfFile);
  Node* root = make(NodeKind::SourceFile, {shebang, statements, endOfFile});
  // The lexer reports into lexerDiagnostics_ while tokens are pulled, and these reports move into
  // the tree only after end of file has been consumed.
  tree_.mergeDiagnostics(std::move(lexerDiagnostics_));
  return root;
}

bool Parser::atOperator(std::string_view spelling) const {
  switch (current_.kind) {
    case TokenKind::binaryOperator:
    case TokenKind::prefixOperator:
    case TokenKind::postfixOperator:
      return text() == spelling;
    default:
      return false;
  }
}

bool Parser::atIdentifierLike() const {
  return at(TokenKind::identifier) || at(TokenKind::dollarIdentifier) || at(TokenKind::kw_self) ||
         at(TokenKind::kw_Self) || at(TokenKind::kw_init) || at(TokenKind::kw_Any);
}

bool Parser::isAnyKeywordOrIdentifier(TokenKind kind) {
  return kind == TokenKind::identifier || kind == TokenKind::dollarIdentifier || kind == TokenKind::wildcard ||
         isKeyword(kind);
}

// previousEnd_ is the end of the consumed token's text, without its trailing trivia. Diagnostics
// about missing code are placed there.
void Parser::advance() {
  previousEnd_ = current_.textEnd();
  current_ = next_;
  lexer_.lex(next_);
}

// Both slots are relexed because next_ was lexed from the old position.
void Parser::relexFrom(std::uint32_t position, TokenKind previousKind) {
  lexer_.resumeAt(position, previousKind);
  lexer_.lex(current_);
  lexer_.lex(next_);
}

// The tree token takes the caller's kind, not the lexed one. This is how identifiers become
// contextual keywords and operator text becomes angle brackets.
Token* Parser::consumeAs(TokenKind kind) {
  const LexedToken& token = current_;
  Token* node =
      tree_.makeSourceToken(kind, token.start, token.leadingLength, token.textLength, token.trailingLength);
  advance();
  return node;
}

Token* Parser::consume() { return consumeAs(current_.kind); }

Token* Parser::consumeContextualIf(TokenKind keyword) {
  return atContextual(keyword) ? consumeAs(keyword) : nullptr;
}

void Parser::diagnose(DiagnosticID id, std::uint32_t offset, std::string_view argument) {
  tree_.addDiagnostic(Diagnostic::make(id, offset, argument));
}

void Parser::diagnoseExpected(TokenKind kind) {
  std::string_view spelling = isKeyword(kind) ? Lexer::keywordText(kind) : std::string_view();
  if (spelling.empty()) {
    switch (kind) {
#define TOKEN(name, text) \
  case TokenKind::name:   \
    spelling = text;      \
    break;
#include "syntax/TokenKinds.def"
      default:
        break;
    }
  }
  if (spelling.empty()) spelling = tokenKindName(kind);
  diagnose(DiagnosticID::expectedToken, previousEnd_, spelling);
}

// On failure nothing is consumed. A missing token of the wanted kind goes into the tree, and the
// current token is left for the caller.
Token* Parser::expect(TokenKind kind) {
  if (at(kind)) return consume();
  diagnoseExpected(kind);
  return missing(kind);
}

Token* Parser::expectContextual(TokenKind keyword) {
  if (Token* token = consumeContextualIf(keyword)) return token;
  if (at(keyword)) return consume();
  diagnoseExpected(keyword);
  return missing(keyword);
}

Token* Parser::expectIdentifier() {
  if (at(TokenKind::identifier) || at(TokenKind::editorPlaceholder)) return consume();
  diagnose(DiagnosticID::expectedIdentifier, previousEnd_);
  return missing(TokenKind::identifier);
}

// `>>` in `Array<Array<Int>>` is one operator token. Its first `>` becomes a one-character
// rightAngle, and the rest is relexed so that the outer clause finds the second `>`.
Token* Parser::expectRightAngle() {
  std::string_view current = text();
  bool isOperator =
      at(TokenKind::binaryOperator) || at(TokenKind::postfixOperator) || at(TokenKind::prefixOperator);
  if (isOperator && current == ">") return consumeAs(TokenKind::rightAngle);
  if (isOperator && current.size() > 1 && current.front() == '>') {
    Token* angle = tree_.makeSourceToken(TokenKind::rightAngle, current_.start, current_.leadingLength, 1, 0);
    advancePastLeadingRightAngle();
    return angle;
  }
  diagnoseExpected(TokenKind::rightAngle);
  return missing(TokenKind::rightAngle);
}

void Parser::advancePastLeadingRightAngle() {
  std::uint32_t rest = current_.textStart() + 1;
  previousEnd_ = rest;
  relexFrom(rest, TokenKind::rightAngle);
}

// Only the lexing state is restored. In these files nothing is built between a checkpoint and its
// rewind; the callers only advance.
void Parser::rewind(const Checkpoint& checkpoint) {
  current_ = checkpoint.current;
  next_ = checkpoint.next;
  lexer_.restore(checkpoint.lexerState);
  previousEnd_ = checkpoint.previousEnd;
}

// scratch_ is shared by all lists being built. Inner lists push above outer ones and must finish
// first. For example, with two outer entries, an inner list started at 2 with three pushes takes
// entries 2 to 4, and scratch_ shrinks back to 2.
Node* Parser::finishList(NodeKind kind, std::size_t start) {
  Node* list = tree_.makeNode(kind, std::span<Node* const>(scratch_.data() + start, scratch_.size() - start));
  scratch_.resize(start);
  return list;
}

namespace {
bool isOpener(TokenKind kind) {
  return kind == TokenKind::leftParen || kind == TokenKind::leftSquare || kind == TokenKind::leftBrace;
}
bool isCloser(TokenKind kind) {
  return kind == TokenKind::rightParen || kind == TokenKind::rightSquare || kind == TokenKind::rightBrace;
}
}  // namespace

// The run ends before a token that stop accepts, or, when closersEnd is set, before an unmatched
// closer. With atLeastOne set, the first token is always taken, so a stuck caller still makes
// progress.
Node* Parser::consumeUnexpected(StopPredicate stop, bool atLeastOne, bool closersEnd) {
  LexedToken first = current_;
  // Open brackets per kind, so that a `}` with no `{` of its own ends the run
  // even inside an unclosed `(`.
  std::uint32_t open[3] = {0, 0, 0};
  auto bracketIndex = [](TokenKind kind) {
    return kind == TokenKind::leftParen || kind == TokenKind::rightParen     ? 0
           : kind == TokenKind::leftSquare || kind == TokenKind::rightSquare ? 1
                                                                             : 2;
  };
  bool consumed = false;
  while (!at(TokenKind::endOfFile)) {
    bool forced = atLeastOne && !consumed;
    bool outerCloser = isCloser(kind()) && open[bracketIndex(kind())] == 0;
    if (!forced && ((closersEnd && outerCloser) || stop(*this))) break;
    if (isOpener(kind())) ++open[bracketIndex(kind())];
    if (isCloser(kind()) && !outerCloser) --open[bracketIndex(kind())];
    advance();
    consumed = true;
  }
  return unexpectedRun(first, consumed);
}

// The nesting diagnostic is reported once per parser. A single count covers all bracket kinds, and
// the closer found at depth zero is left for the enclosing construct.
Node* Parser::recoverTooDeep() {
  if (!reportedTooDeep_) diagnose(DiagnosticID::nestingTooDeep, current_.textStart());
  reportedTooDeep_ = true;
  LexedToken first = current_;
  std::uint32_t nesting = 0;
  bool consumed = false;
  while (!at(TokenKind::endOfFile)) {
    if (isCloser(kind())) {
      if (nesting == 0) break;
      --nesting;
    } else if (isOpener(kind())) {
      ++nesting;
    }
    advance();
    consumed = true;
  }
  return unexpectedRun(first, consumed, false);
}

// The run spans from the first token's text to previousEnd_ and keeps that token's leading trivia.
// The diagnostic quotes at most 40 characters, so a 100-character run shows only its first 40.
Node* Parser::unexpectedRun(const LexedToken& first, bool consumed, bool report) {
  if (!consumed) return emptyList(NodeKind::UnexpectedNodes);
  std::uint32_t textLength = previousEnd_ - first.textStart();
  if (report)
    diagnose(DiagnosticID::unexpectedCode, first.textStart(),
             source_.substr(first.textStart(), std::min<std::uint32_t>(textLength, 40)));
  // The run is kept as one token: however much garbage there is, it costs one node.
  std::uint32_t trailingLength = current_.start - previousEnd_;
  Token* run = tree_.makeSourceToken(TokenKind::unexpectedCode, first.start, first.leadingLength, textLength,
                                     trailingLength);
  return tree_.makeNode(NodeKind::UnexpectedNodes, {run});
}

// Skips one token, or a whole bracketed group when the first token opens one, charging one budget
// unit per token; `(a, b)` costs 5. It returns false at end of file or when the shared budget runs
// out.
bool Parser::skipBalanced(std::uint32_t& budget) {
  std::uint32_t nesting = 0;
  do {
    if (at(TokenKind::endOfFile) || budget == 0) return false;
    --budget;
    if (isOpener(kind())) ++nesting;
    if (isCloser(kind())) --nesting;
    advance();
  } while (nesting > 0);
  return true;
}

}  // namespace tresslo::syntax
