/*
 * Declares the layout family that queues groups and breaks for tuples, parenthesized expressions,
 * array and dictionary literals, and key paths. Each visit registers tokens on the shared writer,
 * and key path subscripts pass their arguments to the ExpressionLayout given to the constructor.
 */
#pragma once

#include "prettyprint/ExpressionLayout.h"
#include "prettyprint/LayoutFamily.h"

namespace tresslo {

// Tuples and parenthesized expressions, array and dictionary literals, and key paths.
class CollectionLayout : LayoutFamily {
 public:
  CollectionLayout(LayoutContext& context, ExpressionLayout& expressions)
      : LayoutFamily(context), expressions_(expressions) {}

  Action visit(syntax::TupleExpr node);
  Action visit(syntax::ArrayExpr node);
  Action visit(syntax::ArrayElementList node);
  Action visit(syntax::DictionaryExpr node);
  Action visit(syntax::DictionaryElementList node);
  Action visit(syntax::KeyPathExpr node);
  Action visit(syntax::KeyPathComponent node);
  Action visit(syntax::KeyPathSubscriptComponent node);

 private:
  void layoutCollectionElements(syntax::Node* elements);
  void layoutBracketedContents(syntax::Token* leftSquare, syntax::Token* rightSquare);

  ExpressionLayout& expressions_;
};

}  // namespace tresslo
