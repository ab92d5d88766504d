#pragma once

// Typed views of the node kinds, generated from NodeKinds.def: one class per
// kind with an accessor per named child and a Slot enum for replacing children.

#include <cstdint>

#include "syntax/Node.h"

namespace tresslo::syntax {

// A view is a node pointer that knows its kind; it is null when the node is
// absent or of another kind.
class NodeView {
 public:
  NodeView() = default;
  explicit NodeView(Node* node) : node_(node) {}
  Node* node() const { return node_; }
  operator Node*() const { return node_; }
  Node* operator->() const { return node_; }

 protected:
  Node* childAt(std::uint32_t index) const { return node_ ? node_->child(index) : nullptr; }
  Node* node_ = nullptr;
};

template <class View>
View viewOf(Node* node) {
  return View::matches(node) ? View(node) : View();
}

#define TRESSLO_CATEGORY_VIEW(name)                                                                  \
  class name : public NodeView {                                                                     \
   public:                                                                                           \
    using NodeView::NodeView;                                                                        \
    static bool matches(const Node* node) { return node && node->category() == NodeCategory::name; } \
  };
TRESSLO_CATEGORY_VIEW(Decl)
TRESSLO_CATEGORY_VIEW(Stmt)
TRESSLO_CATEGORY_VIEW(Expr)
TRESSLO_CATEGORY_VIEW(Type)
TRESSLO_CATEGORY_VIEW(Pattern)
#undef TRESSLO_CATEGORY_VIEW

// Marks a child that may be any node; its accessor returns a plain Node*.
struct AnyNode;

template <class T>
struct ChildAccess {
  using Result = T;
  static T get(Node* node) { return viewOf<T>(node); }
};
template <>
struct ChildAccess<Token> {
  using Result = Token*;
  static Token* get(Node* node) { return asToken(node); }
};
template <>
struct ChildAccess<AnyNode> {
  using Result = Node*;
  static Node* get(Node* node) { return node; }
};

// Iterates the children of a collection as views of its element type.
template <class Access>
class ChildIterator {
 public:
  explicit ChildIterator(Node* const* slot) : slot_(slot) {}
  typename Access::Result operator*() const { return Access::get(*slot_); }
  ChildIterator& operator++() {
    ++slot_;
    return *this;
  }
  bool operator==(const ChildIterator&) const = default;

 private:
  Node* const* slot_;
};

namespace slots {
#define NODE(Kind, category) enum class Kind : std::uint32_t {
#define CHILD(name, type, presence) name,
#define END_NODE(Kind) \
  }                    \
  ;
#include "syntax/NodeKinds.def"
}  // namespace slots

#define NODE(Kind, category) class Kind;
#define COLLECTION(Kind, category, element) class Kind;
#include "syntax/NodeKinds.def"

// Accessors are member templates so that a view may name kinds defined further down.
#define NODE(Kind, category)                             \
  class Kind : public NodeView {                         \
   public:                                               \
    using NodeView::NodeView;                            \
    using Slot = slots::Kind;                            \
    static constexpr NodeKind nodeKind = NodeKind::Kind; \
    static bool matches(const Node* node) { return node && node->kind() == nodeKind; }
#define CHILD(name, type, presence)                                      \
  template <class Access = ChildAccess<type>>                            \
  typename Access::Result name() const {                                 \
    return Access::get(childAt(static_cast<std::uint32_t>(Slot::name))); \
  }
#define END_NODE(Kind) \
  }                    \
  ;
#define COLLECTION(Kind, category, element)                                              \
  class Kind : public NodeView {                                                         \
   public:                                                                               \
    using NodeView::NodeView;                                                            \
    static constexpr NodeKind nodeKind = NodeKind::Kind;                                 \
    static bool matches(const Node* node) { return node && node->kind() == nodeKind; }   \
    std::uint32_t size() const { return node_ ? node_->childCount() : 0; }               \
    bool empty() const { return size() == 0; }                                           \
    template <class Access = ChildAccess<element>>                                       \
    typename Access::Result operator[](std::uint32_t index) const {                      \
      return Access::get(childAt(index));                                                \
    }                                                                                    \
    template <class Access = ChildAccess<element>>                                       \
    typename Access::Result last() const {                                               \
      return empty() ? typename Access::Result() : Access::get(childAt(size() - 1));     \
    }                                                                                    \
    template <class Access = ChildAccess<element>>                                       \
    ChildIterator<Access> begin() const {                                                \
      return ChildIterator<Access>(node_ ? node_->children().data() : nullptr);          \
    }                                                                                    \
    template <class Access = ChildAccess<element>>                                       \
    ChildIterator<Access> end() const {                                                  \
      return ChildIterator<Access>(node_ ? node_->children().data() + size() : nullptr); \
    }                                                                                    \
  };
#include "syntax/NodeKinds.def"

// Calls `function` with `node` as its typed view (a Token* for tokens): the
// one switch over node kinds that walkers need.
template <class Function>
decltype(auto) withView(Node* node, Function&& function) {
  switch (node->kind()) {
#define NODE(Kind, category) \
  case NodeKind::Kind:       \
    return function(Kind(node));
#define COLLECTION(Kind, category, element) NODE(Kind, category)
#include "syntax/NodeKinds.def"
    case NodeKind::Token:
      break;
  }
  return function(static_cast<Token*>(node));
}

}  // namespace tresslo::syntax
