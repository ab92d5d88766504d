#include "syntax/SyntaxRewriter.h"

#include <algorithm>
#include <vector>

namespace tresslo::syntax {

Node* SyntaxRewriter::dispatch(Node* node) {
  return withView(node, [this](auto view) -> Node* { return visit(view); });
}

Node* SyntaxRewriter::rewrite(Node* root) {
  // Explicit stacks: `results` holds the rewritten children of the frames
  // still open, so trees of any depth are rewritten without recursion.
  struct Frame {
    Node* node;
    std::uint32_t nextChild;
    std::size_t firstResult;
  };
  std::vector<Frame> stack;
  std::vector<Node*> results;
  auto enter = [&](Node* node) {
    if (Node* replacement = visitAny(node)) {
      results.push_back(replacement);
    } else {
      stack.push_back({node, 0, results.size()});
    }
  };
  enter(root);
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.nextChild < frame.node->childCount()) {
      Node* child = frame.node->child(frame.nextChild++);
      if (child) {
        enter(child);
      } else {
        results.push_back(nullptr);
      }
      continue;
    }
    Node* node = frame.node;
    auto newChildren = std::span<Node* const>(results).subspan(frame.firstResult);
    auto oldChildren = node->children();
    if (!std::equal(newChildren.begin(), newChildren.end(), oldChildren.begin(), oldChildren.end())) {
      Node* original = node;
      node = tree_.makeNode(node->kind(), newChildren);
      tree_.linkToParentOf(node, original);
    }
    results.resize(frame.firstResult);
    stack.pop_back();
    results.push_back(dispatch(node));
  }
  return results.back();
}

}  // namespace tresslo::syntax
