#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "tresslo/Configuration.h"
#include "tresslo/Selection.h"
#include "prettyprint/LayoutTokenWriter.h"
#include "prettyprint/Token.h"
#include "syntax/Node.h"
#include "syntax/NodeViews.h"
#include "syntax/SyntaxVisitor.h"

namespace tresslo {

namespace syntax {
class OperatorTable;
class Tree;
}

// Turns a syntax tree into the layout tokens the pretty printer lays out. The construct handlers hold the
// layout policy: they queue layout tokens before or after particular syntax tokens, and the writer emits them
// when the walk reaches those tokens, together with each token's trivia. Handlers live in one file per
// construct family.
class TokenStreamCreator : private syntax::SyntaxVisitor {
 public:
  // The stream of `root`. The comment mover first rewrites the tree, adding nodes to `tree`.
  static TokenStream buildStream(syntax::Tree& tree, syntax::Node* root, const Configuration& configuration,
                                 const Selection& selection, const syntax::OperatorTable& operatorTable);

 private:
  TokenStreamCreator(const Configuration& configuration, const Selection& selection,
                     const syntax::OperatorTable& operatorTable, const syntax::Tree& tree);

  using LayoutTokens = LayoutTokenWriter::LayoutTokens;

  using Action = syntax::VisitAction;
  static constexpr Action visitChildren = Action::visitChildren;
  static constexpr Action skipChildren = Action::skipChildren;

  // Writes one syntax token, with what is queued around it.
  Action visit(syntax::Token* token) override;

  // Shared layouts.
  void layoutBraces(syntax::Token* leftBrace, syntax::Token* rightBrace, bool contentsEmpty,
                    bool resetBeforeLeftBrace = true, NewlineBehavior afterLeftBrace = NewlineBehavior::elective());
  static bool bracesAreEmpty(syntax::Token* rightBrace, bool contentsEmpty);
  // `trailingComma` of each element is its last child when that child is a comma token.
  void markCommaRegion(syntax::Node* list, bool isCollection);
  void layoutItemList(syntax::Node* list);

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
  const syntax::OperatorTable& operatorTable_;
  LayoutTokenWriter writer_;
  // Whether the member chain being laid out sits in a postfix `#if` (set at the chain's top).
  bool chainIsInPostfixIfConfig_ = false;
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
