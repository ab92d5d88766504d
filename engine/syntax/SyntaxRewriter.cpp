#include "syntax/SyntaxRewriter.h"

#include <algorithm>
#include <vector>

namespace tresslo::syntax {

Node* SyntaxRewriter::dispatch(Node* node) {
  return withView(node, [this](auto view) -> Node* { return visit(view); });
}

void SyntaxRewriter::handleOnly(std::span<const NodeKind> kinds) {
  handled_.reset();
  handledSummary_ = 0;
  for (NodeKind kind : kinds) {
    handled_.set(static_cast<std::size_t>(kind));
    handledSummary_ |= kindSummaryOf(kind);
  }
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
    if ((node->subtreeKinds() & handledSummary_) == 0 && node != root) {
      results.push_back(node);
      return;
    }
    if (Node* replacement = asksVisitAny_ ? visitAny(node) : nullptr) {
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
    results.push_back(handled_.test(static_cast<std::size_t>(node->kind())) ? dispatch(node) : node);
  }
  return results.back();
}

}  // namespace tresslo::syntax
