#pragma once

#include <bitset>
#include <span>

#include "syntax/NodeViews.h"
#include "syntax/Tree.h"

namespace tresslo::syntax {

// Rebuilds a tree bottom-up. For each node, `visitAny` runs first: when it
// returns a node, that node replaces the original as is and the original's
// children are not visited. Otherwise the children are rewritten, the node is
// rebuilt in the tree's arena if any child changed, and the `visit` overload
// for its kind returns the replacement (by default the node itself). A rebuilt
// node keeps its original's parent link until its parent is rebuilt, so a
// handler sees the node's ancestors as they were.
//
// rewrite() returns the new root of the rewritten subtree; give a rewritten
// root to Tree::setRoot to refresh positions. Nodes kept from the old tree
// belong to the new one afterwards, so the old root is no longer navigable.
class SyntaxRewriter {
 public:
  explicit SyntaxRewriter(Tree& tree) : tree_(tree) {}
  virtual ~SyntaxRewriter() = default;

  Node* rewrite(Node* root);

 protected:
  Tree& tree() { return tree_; }

  // Narrows the walk for a rewriter whose `visit` overloads handle only `kinds` and whose `visitAny` replaces
  // no node of another kind but by itself: other nodes are rebuilt when a child changed but not handed to
  // `visit`, and a subtree holding none of the kinds (a token, unless tokens are among them) is taken over
  // whole, without `visitAny`. The result is the same; the walk does a fraction of the work.
  void handleOnly(std::span<const NodeKind> kinds);
  // Narrows it further for a rewriter whose handlers change and report only nodes that hold one of `kinds`
  // (themselves or below them): only subtrees holding one are entered. Call after handleOnly.
  void enterOnlyHolding(std::span<const NodeKind> kinds);
  // For a rewriter whose `visitAny` never replaces a node: the walk stops asking it.
  void skipVisitAny() { asksVisitAny_ = false; }

  virtual Node* visitAny(Node*) { return nullptr; }
  virtual Node* visit(Token* token) { return token; }
#define NODE(Kind, category) \
  virtual Node* visit(Kind node) { return node; }
#define COLLECTION(Kind, category, element) NODE(Kind, category)
#include "syntax/NodeKinds.def"

 private:
  Node* dispatch(Node* node);

  Tree& tree_;
  std::bitset<nodeKindCount> handled_ = std::bitset<nodeKindCount>().set();
  KindSummary enteredSummary_ = ~KindSummary{0};
  bool asksVisitAny_ = true;
};

}  // namespace tresslo::syntax
