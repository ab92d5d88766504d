#include "syntax/SyntaxRewriter.h"

#include <limits>
#include <vector>

namespace tresslo::syntax {

Node* SyntaxRewriter::dispatch(Node* node) {
  return withView(node, [this](auto view) -> Node* { return visit(view); });
}

void SyntaxRewriter::handleOnly(std::span<const NodeKind> kinds) {
  handled_.reset();
  for (NodeKind kind : kinds) handled_.set(static_cast<std::size_t>(kind));
  enterOnlyHolding(kinds);
}

void SyntaxRewriter::enterOnlyHolding(std::span<const NodeKind> kinds) {
  enteredSummary_ = 0;
  for (NodeKind kind : kinds) enteredSummary_ |= kindSummaryOf(kind);
}

Node* SyntaxRewriter::rewrite(Node* root) {
  // Explicit stacks, so that trees of any depth are rewritten without recursion. A frame is a node whose
  // children are being rewritten. Nearly every child comes back unchanged, so a frame's rewritten children
  // are gathered in `results` only from its first changed child on; until then its own children stand for
  // them, and a node none of whose children changed is kept without comparing or copying anything.
  constexpr std::uint32_t unchanged = std::numeric_limits<std::uint32_t>::max();
  struct Frame {
    Node* node;
    Node* const* next;  // the child after the one being rewritten
    Node* const* end;
    std::uint32_t firstResult;
  };
  std::vector<Frame> stack;
  // Deep enough for nearly any file's tree, so that the stack grows at most rarely.
  stack.reserve(64);
  std::vector<Node*> results;

  auto handle = [this](Node* node) {
    return handled_[static_cast<std::size_t>(node->kind())] ? dispatch(node) : node;
  };
  // Starts on a node: its replacement when it is done at once, nothing when it opened a frame.
  auto enter = [&](Node* node) -> Node* {
    if (asksVisitAny_) {
      if (Node* replacement = visitAny(node)) return replacement;
    }
    auto children = node->children();
    if (children.empty()) return handle(node);
    stack.push_back({node, children.data(), children.data() + children.size(), unchanged});
    return nullptr;
  };
  // Hands the top frame the rewritten form of its child `original`, the one before `next`.
  auto keepChanged = [&](Frame& frame, Node* rewritten) {
    if (frame.firstResult == unchanged) {
      frame.firstResult = static_cast<std::uint32_t>(results.size());
      results.insert(results.end(), frame.node->children().data(), frame.next - 1);
    }
    results.push_back(rewritten);
  };
  auto deliver = [&](Node* original, Node* rewritten) {
    Frame& frame = stack.back();
    if (frame.firstResult != unchanged || rewritten != original) keepChanged(frame, rewritten);
  };

  const KindSummary wanted = enteredSummary_;
  if (Node* done = enter(root)) return done;
  for (;;) {
    Frame* frame = &stack.back();
    bool descended = false;
    // Most children are passed over; the loop keeps its state in registers until it has to enter one.
    Node* const* const end = frame->end;
    for (Node* const* next = frame->next; next != end && !descended;) {
      Node* child = *next++;
      if (!child || (child->subtreeKinds() & wanted) == 0) {
        if (frame->firstResult != unchanged) results.push_back(child);
        continue;
      }
      frame->next = next;
      Node* replacement = enter(child);
      if (replacement) {
        deliver(child, replacement);
      } else {
        descended = true;
      }
    }
    if (descended) continue;
    Node* original = frame->node;
    Node* node = original;
    if (frame->firstResult != unchanged) {
      node = tree_.makeNode(original->kind(), std::span<Node* const>(results).subspan(frame->firstResult));
      tree_.linkToParentOf(node, original);
      results.resize(frame->firstResult);
    }
    stack.pop_back();
    Node* rewritten = handle(node);
    if (stack.empty()) return rewritten;
    deliver(original, rewritten);
  }
}

}  // namespace tresslo::syntax
