#pragma once

#include "tresslo/Selection.h"
#include "syntax/SyntaxRewriter.h"

namespace tresslo {

// Moves comments that sit between a binary operator and its right operand to the left of the operator, where
// the printer may break the line. Items that are ignored, or lie outside the selection, are left as written.
class CommentMovingRewriter : public syntax::SyntaxRewriter {
 public:
  CommentMovingRewriter(syntax::Tree& tree, const Selection& selection);

 protected:
  syntax::Node* visitAny(syntax::Node* node) override;
  syntax::Node* visit(syntax::InfixOperatorExpr node) override;

 private:
  const Selection& selection_;
  bool mayHoldIgnoreDirectives_;
};

}  // namespace tresslo
