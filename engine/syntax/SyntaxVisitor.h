#pragma once

#include <bitset>

#include "syntax/NodeViews.h"

namespace tresslo::syntax {

enum class VisitAction : std::uint8_t { visitChildren, skipChildren };

// A set of node kinds, Token included.
using NodeKindSet = std::bitset<nodeKindCount>;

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

  // For a walker whose hooks act on a few kinds: the walk calls `visit` only for nodes of the kinds in
  // `visited` (entering the children of the others) and `visitPost` only for those in `finished`.
  void visitOnly(const NodeKindSet& visited, const NodeKindSet& finished) {
    visited_ = visited;
    finished_ = finished;
  }

 private:
  NodeKindSet visited_ = NodeKindSet().set();
  NodeKindSet finished_ = NodeKindSet().set();
};

}  // namespace tresslo::syntax
