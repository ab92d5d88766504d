#include "syntax/SyntaxVisitor.h"

#include <vector>

namespace tresslo::syntax {

VisitAction SyntaxVisitor::dispatchVisit(Node* node) {
  return withView(node, [this](auto view) { return visit(view); });
}

void SyntaxVisitor::dispatchVisitPost(Node* node) {
  withView(node, [this](auto view) { visitPost(view); });
}

void SyntaxVisitor::walk(Node* root) {
  struct Frame {
    Node* node;
    std::uint32_t nextChild;
  };
  std::vector<Frame> stack;
  auto enter = [&](Node* node) {
    if (dispatchVisit(node) == VisitAction::visitChildren) {
      stack.push_back({node, 0});
    } else {
      dispatchVisitPost(node);
    }
  };
  enter(root);
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.nextChild < frame.node->childCount()) {
      Node* child = frame.node->child(frame.nextChild++);
      if (child) enter(child);
      continue;
    }
    Node* done = frame.node;
    stack.pop_back();
    dispatchVisitPost(done);
  }
}

}  // namespace tresslo::syntax
