#include "syntax/Tree.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

namespace tresslo::syntax {

Tree::Tree(std::string_view source) {
  arena_.reserve(source.size() * 6 + 4096);
  char* copy = static_cast<char*>(arena_.allocate(source.size() + 1, 1));
  std::memcpy(copy, source.data(), source.size());
  copy[source.size()] = '\0';
  source_ = std::string_view(copy, source.size());
}

void Tree::setRoot(Node* root) {
  root_ = root;
  if (root_) {
    root_->parent_ = nullptr;
    root_->indexInParent_ = 0;
    assignPositions(root_);
  }
}

void Tree::setParsedRoot(Node* root) {
  root_ = root;
  if (root_) {
    root_->parent_ = nullptr;
    root_->indexInParent_ = 0;
  }
}

void Tree::mergeDiagnostics(std::vector<Diagnostic> earlier) {
  earlier.insert(earlier.end(), std::make_move_iterator(diagnostics_.begin()),
                 std::make_move_iterator(diagnostics_.end()));
  std::stable_sort(earlier.begin(), earlier.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.offset < b.offset; });
  diagnostics_ = std::move(earlier);
}

Token* Tree::makeToken(TokenKind kind, std::string_view leadingTrivia, std::string_view text,
                       std::string_view trailingTrivia) {
  std::size_t total = leadingTrivia.size() + text.size() + trailingTrivia.size();
  char* buffer = static_cast<char*>(arena_.allocate(total + 1, 1));
  // Empty views may hold no pointer at all, which memcpy must not be given even for no bytes.
  char* end = std::copy_n(leadingTrivia.data(), leadingTrivia.size(), buffer);
  end = std::copy_n(text.data(), text.size(), end);
  std::copy_n(trailingTrivia.data(), trailingTrivia.size(), end);
  return newToken(kind, buffer, 0, static_cast<std::uint32_t>(leadingTrivia.size()),
                  static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(trailingTrivia.size()));
}

void Tree::placeEmpty(Node* empty, std::uint32_t position) {
  if (empty->offset_ == position) return;
  if (empty->childCount() == 0)
    empty->offset_ = position;
  else
    assignPositions(empty, position);
}

Node* Tree::makeNode(NodeKind kind, std::span<Node* const> children) {
  auto count = static_cast<std::uint32_t>(children.size());
  void* memory = arena_.allocate(sizeof(InteriorNode) + count * sizeof(Node*), alignof(InteriorNode));
  // The children are linked to the node's address first, and the node is built once its place, length and
  // kinds are known.
  auto* node = static_cast<InteriorNode*>(memory);
  auto** slots = reinterpret_cast<Node**>(node + 1);
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  KindSummary kinds = kindSummaryOf(kind);
  bool emptyBeforeText = false;
  for (std::uint32_t i = 0; i < count; ++i) {
    Node* child = children[i];
    slots[i] = child;
    if (!child) continue;
    child->parent_ = node;
    child->indexInParent_ = i;
    kinds |= child->subtreeKinds();
    if (child->length_ != 0) {
      // Children with text hold their positions already; the first one places the node.
      if (length == 0) offset = child->offset_;
      length += child->length_;
    } else if (length != 0) {
      placeEmpty(child, offset + length);
    } else {
      emptyBeforeText = true;
    }
  }
  new (memory) InteriorNode(kind, count, offset, length, kinds);
  // A node without text is placed, with its children, by its parent.
  if (emptyBeforeText && length != 0) {
    for (Node* child : children) {
      if (!child) continue;
      if (child->length_ != 0) break;
      placeEmpty(child, offset);
    }
  }
  return node;
}

Node* Tree::withChild(Node* node, std::uint32_t index, Node* newChild) {
  std::vector<Node*> children(node->children().begin(), node->children().end());
  if (index < children.size()) children[index] = newChild;
  return makeNode(node->kind(), children);
}

Token* Tree::withTrivia(Token* token, std::string_view leadingTrivia, std::string_view trailingTrivia) {
  if (token->isMissing() && leadingTrivia.empty() && trailingTrivia.empty())
    return makeMissingToken(token->tokenKind());
  return makeToken(token->tokenKind(), leadingTrivia, token->tokenText(), trailingTrivia);
}

void Tree::linkToParentOf(Node* rebuilt, const Node* original) {
  rebuilt->parent_ = original->parent_;
  rebuilt->indexInParent_ = original->indexInParent_;
}

void Tree::replaceChildInPlace(Node* parent, std::uint32_t index, Node* newChild) {
  static_cast<InteriorNode*>(parent)->slots()[index] = newChild;
  if (!newChild) return;
  newChild->parent_ = parent;
  newChild->indexInParent_ = index;
  // The ancestors learn the new child's kinds; the climb stops at the first that knows them all, so folding
  // every operator sequence of a file costs little more than one climb.
  KindSummary kinds = newChild->subtreeKinds();
  for (Node* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
    auto* interior = static_cast<InteriorNode*>(ancestor);
    if ((interior->subtreeKinds_ | kinds) == interior->subtreeKinds_) break;
    interior->subtreeKinds_ |= kinds;
  }
}

void assignPositions(Node* root, std::uint32_t offset) {
  // Iterative: folded operator chains can make trees far deeper than the stack allows.
  struct Frame {
    Node* node;
    std::uint32_t offset;
  };
  std::vector<Frame> stack{{root, offset}};
  while (!stack.empty()) {
    auto [node, start] = stack.back();
    stack.pop_back();
    node->offset_ = start;
    std::uint32_t position = start;
    for (Node* child : node->children()) {
      if (!child) continue;
      // A token is placed here rather than through the stack.
      if (child->isToken())
        child->offset_ = position;
      else
        stack.push_back({child, position});
      position += child->length_;
    }
  }
}

}  // namespace tresslo::syntax
