/*
 * Walks a tree depth-first with an explicit stack instead of recursion, calling visit on entry and
 * visitPost on exit. The visited_ and finished_ bitsets choose which node kinds receive each call.
 * Each frame is a cursor over one node's children.
 */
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
    Node* const* next;
    Node* const* end;
    Node* node;
  };
  std::vector<Frame> stack;
  auto finish = [this](Node* node) {
    if (finished_[static_cast<std::size_t>(node->kind())]) dispatchVisitPost(node);
  };
  // Whether the walk went into the node: one without children to walk is finished at once, without a frame.
  auto enter = [&](Node* node) {
    // A skipChildren result or a childless node is finished at once, so visitPost still runs for
    // it.
    if ((visited_[static_cast<std::size_t>(node->kind())] &&
         dispatchVisit(node) == VisitAction::skipChildren) ||
        node->childCount() == 0) {
      finish(node);
      return false;
    }
    auto children = node->children();
    stack.push_back({children.data(), children.data() + children.size(), node});
    return true;
  };
  enter(root);
  while (!stack.empty()) {
    Frame* frame = &stack.back();
    bool descended = false;
    while (!descended && frame->next != frame->end) {
      Node* child = *frame->next++;
      // Null children are passed over.
      if (child) descended = enter(child);
    }
    if (descended) continue;
    // After the last child is done, the node gets its visitPost, giving post-order.
    Node* done = frame->node;
    stack.pop_back();
    finish(done);
  }
}

}  // namespace tresslo::syntax
