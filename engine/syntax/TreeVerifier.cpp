/*
 * Checks a tree's invariants with an iterative depth-first walk that stops at the first fault and
 * returns its description. Each interior node is compared with its children: their links back to
 * it, their positions, which are recomputed by adding child lengths from the node's own position,
 * and their kind summaries, which must lie inside the node's.
 */
#include "syntax/TreeVerifier.h"

#include <vector>

namespace tresslo::syntax {

std::string verifyTree(const Node& root) {
  std::vector<const Node*> stack{&root};
  while (!stack.empty()) {
    const Node* node = stack.back();
    stack.pop_back();
    if (node->isToken()) {
      const auto* token = static_cast<const Token*>(node);
      // This is the only check made on a token itself; a token's position and links are checked
      // from its parent.
      if (token->isMissing() && token->totalLength() != 0) return "missing token with text";
      continue;
    }
    if ((node->subtreeKinds() & kindSummaryOf(node->kind())) == 0)
      return std::string(nodeKindName(node->kind())) + ": own kind missing from the summary";
    auto children = node->children();
    std::uint32_t position = node->position();
    // A null child takes no space, so `position` does not advance for it; it is allowed only in a
    // collection or in an optional slot.
    for (std::uint32_t i = 0; i < children.size(); ++i) {
      const Node* child = children[i];
      std::string where = std::string(nodeKindName(node->kind())) + " child " + std::to_string(i);
      if (!child) {
        if (!node->isCollection() && isChildRequired(node->kind(), i))
          return where + ": required child missing";
        continue;
      }
      if (child->parent() != node || child->indexInParent() != i) return where + ": wrong parent link";
      if (child->position() != position) return where + ": wrong position";
      if ((child->subtreeKinds() & ~node->subtreeKinds()) != 0) return where + ": kinds missing from the summary";
      position += child->totalLength();
      stack.push_back(child);
    }
    // Collections may hold any number of children; every other kind needs exactly one slot per
    // named child.
    if (!node->isCollection() && children.size() != childNames(node->kind()).size())
      return "wrong child count";
    // After the loop `position` is the end of the last child, which must be the node's end; e.g. a
    // node at 10 whose children are 3 and 4 bytes long must end at 17.
    if (position != node->endPosition()) return std::string(nodeKindName(node->kind())) + ": wrong length";
  }
  return {};
}

}  // namespace tresslo::syntax
