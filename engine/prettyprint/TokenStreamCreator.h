#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tresslo/Selection.h"
#include "tresslo/Configuration.h"
#include "prettyprint/QueuedLayoutTokens.h"
#include "prettyprint/TextWidth.h"
#include "prettyprint/Token.h"
#include "syntax/Node.h"
#include "syntax/NodeViews.h"
#include "syntax/SyntaxVisitor.h"
#include "syntax/Trivia.h"

namespace tresslo {

namespace syntax {
class OperatorTable;
class Tree;
}

// Turns a syntax tree into the layout tokens the pretty printer lays out. Construct handlers never emit
// directly: they queue layout tokens before or after particular syntax tokens, and the walk emits them when it
// reaches those tokens, together with each token's trivia. Handlers live in one file per construct family.
class TokenStreamCreator : private syntax::SyntaxVisitor {
 public:
  // The stream of `root`. The comment mover first rewrites the tree, adding nodes to `tree`.
  static TokenStream buildStream(syntax::Tree& tree, syntax::Node* root, const Configuration& configuration,
                                 const Selection& selection, const syntax::OperatorTable& operatorTable);

 private:
  TokenStreamCreator(const Configuration& configuration, const Selection& selection,
                     const syntax::OperatorTable& operatorTable);

  using LayoutTokens = std::initializer_list<Token>;

  using Action = syntax::VisitAction;
  static constexpr Action visitChildren = Action::visitChildren;
  static constexpr Action skipChildren = Action::skipChildren;

  // Emits one syntax token with its queued layout tokens and its trivia.
  Action visit(syntax::Token* token) override;

  // Queueing and emission.
  void queueBefore(syntax::Token* token, LayoutTokens tokens);
  void queueAfter(syntax::Token* token, LayoutTokens tokens);
  void queueBetweenElements(syntax::Node* list, LayoutTokens tokens);
  void emit(Token token);
  // Emits and forgets the tokens queued before `token`, for handlers that print a token's text themselves.
  void emitQueuedBefore(syntax::Token* token);
  void emitQueuedBeforeWithLeadingTrivia(syntax::Token* token);
  void mergeNewlines(NewlineBehavior newlines);

  // Trivia.
  // `pendingBefore` holds the tokens queued before `token` that are emitted after its trivia.
  void convertLeadingTrivia(syntax::Token* token, std::span<const Token> pendingBefore);
  bool acceptsUserNewline(std::span<const Token> pendingBefore) const;
  void emitTrailingStrayText(syntax::Token* token);
  // The end-of-line comment is left out when the token's text, trailing trivia included, was emitted verbatim.
  void emitAfterGroupsAndEndOfLineComment(syntax::Token* token, bool includeEndOfLineComment = true);
  void emitComment(Comment::Kind kind, std::optional<Indent> leadingIndent, std::string_view text,
                   std::size_t position, bool wasEndOfLine);

  // Ignored and verbatim nodes.
  bool hasIgnoreDirective(syntax::Node* node, bool wholeFile) const;
  void emitIgnoredNode(syntax::Node* node);
  void emitNodeVerbatim(syntax::Node* node, Verbatim::IndentingBehavior behavior);

  // Shared layouts.
  void layoutBraces(syntax::Token* leftBrace, syntax::Token* rightBrace, bool contentsEmpty,
                    bool resetBeforeLeftBrace = true, NewlineBehavior afterLeftBrace = NewlineBehavior::elective());
  static bool bracesAreEmpty(syntax::Token* rightBrace, bool contentsEmpty);
  // `trailingComma` of each element is its last child when that child is a comma token.
  void markCommaRegion(syntax::Node* list, bool isCollection);
  void layoutItemList(syntax::Node* list);

  // Selection markers.
  void enterSelectionIfNeeded(std::size_t start, std::size_t end);
  void leaveSelectionIfNeeded(std::size_t position);

  // Construct handlers: the file, statement and member lists, unparsable text. The construct families add
  // theirs below.
  Action visit(syntax::SourceFile node) override;
  Action visit(syntax::CodeBlockItemList node) override;
  Action visit(syntax::MemberBlockItemList node) override;
  Action visit(syntax::CodeBlockItem node) override;
  Action visit(syntax::MemberBlockItem node) override;
  Action visit(syntax::UnexpectedNodes node) override;
  Action visitItem(syntax::Node* item);

#include "prettyprint/TokenStreamDeclarations.inc"
#include "prettyprint/TokenStreamExpressions.inc"
#include "prettyprint/TokenStreamStatements.inc"

  const Configuration& config_;
  const Selection& selection_;
  const syntax::OperatorTable& operatorTable_;
  TextWidth textWidth_;

  TokenStream tokens_;
  QueuedLayoutTokens queued_;
  // The lists taken from `queued_` while their tokens are emitted; kept to reuse their storage.
  std::vector<Token> takenBefore_;
  std::vector<Token> takenAfter_;
  std::optional<std::size_t> lastBreakIndex_;
  bool canMergeNewlinesIntoLastBreak_ = false;
  // The comment that the last join of line comments made; the next line of the run is appended to it in
  // place, so a run of n lines costs O(n), not O(n^2).
  std::shared_ptr<Comment> joinedComment_;
  // Whether the member chain being laid out sits in a postfix `#if` (set at the chain's top).
  bool chainIsInPostfixIfConfig_ = false;
  std::unordered_set<const syntax::Token*> ignoredTokens_;
  bool isInsideSelection_ = true;
  bool mayHoldIgnoreDirectives_ = true;
  // The token whose line end was emitted last and the token after it, when that was looked up.
  syntax::Token* lastEmittedToken_ = nullptr;
  syntax::Token* tokenAfterLastEmitted_ = nullptr;
  // Scratch buffers for splitting trivia into pieces, kept to avoid an allocation per token.
  std::vector<syntax::TriviaPiece> leadingPieces_;
  std::vector<syntax::TriviaPiece> trailingPieces_;
  // Expression layout state: member chains already laid out and the expressions that started them, tokens that
  // close a delimited region for the stacking rules, closures whose body must start a new line, and the break
  // kind inside each multi-line string literal (`same` when absent).
  std::unordered_set<const syntax::Node*> preVisitedExprs_;
  std::unordered_set<const syntax::Node*> rootExprs_;
  std::unordered_set<const syntax::Token*> closingDelimiterTokens_;
  std::unordered_set<const syntax::Node*> forcedBreakingClosures_;
  std::unordered_map<const syntax::Node*, BreakKind> pendingMultilineStringBreakKinds_;
};

}  // namespace tresslo
