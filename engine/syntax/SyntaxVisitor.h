#pragma once

#include "syntax/NodeViews.h"

namespace tresslo::syntax {

enum class VisitAction : std::uint8_t { visitChildren, skipChildren };

// Walks a tree in source order. For every node, `visit` runs before its
// children (and may skip them) and `visitPost` after them; both have one
// overload per node kind, generated from the node table. The walk keeps its
// own stack, so any depth of tree is fine. A walker that treats every kind
// alike overrides the two dispatch hooks instead of the per-kind handlers.
class SyntaxVisitor {
 public:
  virtual ~SyntaxVisitor() = default;

  void walk(Node* root);

  virtual VisitAction visit(Token*) { return VisitAction::visitChildren; }
  virtual void visitPost(Token*) {}
#define NODE(Kind, category)                                             \
  virtual VisitAction visit(Kind) { return VisitAction::visitChildren; } \
  virtual void visitPost(Kind) {}
#define COLLECTION(Kind, category, element) NODE(Kind, category)
#include "syntax/NodeKinds.def"

 protected:
  virtual VisitAction dispatchVisit(Node* node);
  virtual void dispatchVisitPost(Node* node);
};

}  // namespace tresslo::syntax
