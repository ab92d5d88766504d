#include "syntax/SyntaxVisitor.h"

#include <vector>

namespace tresslo::syntax {

VisitAction SyntaxVisitor::dispatchVisit(Node* node) {
  switch (node->kind()) {
    case NodeKind::Token:
      return visit(static_cast<Token*>(node));
#define NODE(Kind, category) \
  case NodeKind::Kind:       \
    return visit(Kind(node));
#define COLLECTION(Kind, category, element) NODE(Kind, category)
#include "syntax/NodeKinds.def"
  }
  return VisitAction::visitChildren;
}

void SyntaxVisitor::dispatchVisitPost(Node* node) {
  switch (node->kind()) {
    case NodeKind::Token:
      return visitPost(static_cast<Token*>(node));
#define NODE(Kind, category) \
  case NodeKind::Kind:       \
    return visitPost(Kind(node));
#define COLLECTION(Kind, category, element) NODE(Kind, category)
#include "syntax/NodeKinds.def"
  }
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
