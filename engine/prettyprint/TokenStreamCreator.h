#pragma once

#include <tuple>

#include "prettyprint/AttributeLayout.h"
#include "prettyprint/CallLayout.h"
#include "prettyprint/ClosureLayout.h"
#include "prettyprint/CollectionLayout.h"
#include "prettyprint/DeclarationLayout.h"
#include "prettyprint/DirectiveLayout.h"
#include "prettyprint/ExpressionLayout.h"
#include "prettyprint/LayoutContext.h"
#include "prettyprint/OperatorLayout.h"
#include "prettyprint/SignatureLayout.h"
#include "prettyprint/StatementLayout.h"
#include "prettyprint/StringLiteralLayout.h"
#include "prettyprint/StructureLayout.h"
#include "prettyprint/SwitchLayout.h"
#include "prettyprint/Token.h"
#include "prettyprint/TypeLayout.h"
#include "prettyprint/VariableLayout.h"
#include "syntax/Node.h"
#include "syntax/SyntaxVisitor.h"
#include "tresslo/Configuration.h"
#include "tresslo/Selection.h"

namespace tresslo {

namespace syntax {
class OperatorTable;
class Tree;
}  // namespace syntax

// Turns a syntax tree into the layout tokens the pretty printer lays out. The construct families hold the
// layout policy: they queue layout tokens before or after particular syntax tokens, and the writer emits them
// when the walk reaches those tokens, together with each token's trivia. The walk hands each node to the
// family that declares a handler for its kind.
class TokenStreamCreator : private syntax::SyntaxVisitor {
 public:
  // The stream of `root`. The comment mover first rewrites the tree, adding nodes to `tree`.
  static TokenStream buildStream(syntax::Tree& tree, syntax::Node* root, const Configuration& configuration,
                                 const Selection& selection, const syntax::OperatorTable& operatorTable);

 private:
  TokenStreamCreator(const Configuration& configuration, const Selection& selection,
                     const syntax::OperatorTable& operatorTable, const syntax::Tree& tree);

  syntax::VisitAction dispatchVisit(syntax::Node* node) override;
  void dispatchVisitPost(syntax::Node* node) override;

  // The families with handlers, the ones asked for each node kind.
  auto handlingFamilies() {
    return std::tie(structure_, declarations_, variables_, directives_, attributes_, types_, calls_,
                    operators_, closures_, collections_, strings_, statements_, switches_);
  }

  // In dependency order: a family is built after those it uses.
  LayoutContext context_;
  SignatureLayout signatures_;
  ExpressionLayout expressions_;
  ClosureLayout closures_;
  CallLayout calls_;
  OperatorLayout operators_;
  CollectionLayout collections_;
  StringLiteralLayout strings_;
  DeclarationLayout declarations_;
  VariableLayout variables_;
  DirectiveLayout directives_;
  AttributeLayout attributes_;
  TypeLayout types_;
  StatementLayout statements_;
  SwitchLayout switches_;
  StructureLayout structure_;
};

}  // namespace tresslo
