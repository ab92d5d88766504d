#pragma once

#include <cstdint>
#include <initializer_list>
#include <new>
#include <span>
#include <string_view>
#include <vector>

#include "syntax/Arena.h"
#include "syntax/Diagnostic.h"
#include "syntax/Node.h"
#include "syntax/NodeViews.h"

namespace tresslo::syntax {

// Owns a copy of the source text, the arena holding every node built from it
// (by the parser, the operator folder or a rewriter), the root and the parse
// diagnostics. Moving a tree keeps every node and string_view valid.
class Tree {
 public:
  explicit Tree(std::string_view source);
  Tree(Tree&&) noexcept = default;
  Tree& operator=(Tree&&) noexcept = default;

  std::string_view source() const { return source_; }
  Node* root() const { return root_; }
  SourceFile sourceFile() const { return viewOf<SourceFile>(root_); }
  const std::vector<Diagnostic>& diagnostics() const { return diagnostics_; }

  // Makes `root` the tree's root and gives every node below it its position.
  void setRoot(Node* root);
  // Makes `root` the tree's root as built: for a tree whose tokens all came from the source, in order (the
  // parser's), makeNode has placed every node already.
  void setParsedRoot(Node* root);
  void addDiagnostic(Diagnostic diagnostic) { diagnostics_.push_back(std::move(diagnostic)); }
  // Adds `earlier` (found by a pass that ran ahead) and sorts all diagnostics by offset.
  void mergeDiagnostics(std::vector<Diagnostic> earlier);

  // Node construction. Children become owned by the new node (their parent
  // and index are updated), so a rewritten tree must be navigated from its new root.
  // A token lexed from the tree's source, its leading trivia starting at `offset`.
  Token* makeSourceToken(TokenKind kind, std::uint32_t offset, std::uint32_t leadingLength,
                         std::uint32_t textLength, std::uint32_t trailingLength) {
    return newToken(kind, source_.data() + offset, offset, leadingLength, textLength, trailingLength);
  }
  // A token whose text and trivia are copied into the arena.
  Token* makeToken(TokenKind kind, std::string_view leadingTrivia, std::string_view text,
                   std::string_view trailingTrivia);
  Token* makeMissingToken(TokenKind kind) { return newToken(kind, nullptr, 0, 0, 0, 0); }
  // A new node starts where its first child with text does; its children without text (missing tokens, empty
  // lists) are placed where they stand among their siblings.
  Node* makeNode(NodeKind kind, std::span<Node* const> children);
  Node* makeNode(NodeKind kind, std::initializer_list<Node*> children) {
    return makeNode(kind, std::span<Node* const>(children.begin(), children.size()));
  }
  // A copy of `node` with the child at `index` replaced.
  Node* withChild(Node* node, std::uint32_t index, Node* newChild);
  template <class View>
  Node* withChild(View view, typename View::Slot slot, Node* newChild) {
    return withChild(view.node(), static_cast<std::uint32_t>(slot), newChild);
  }
  // A copy of `token` with other trivia.
  Token* withTrivia(Token* token, std::string_view leadingTrivia, std::string_view trailingTrivia);
  // Gives `rebuilt` the parent link of `original` without entering it in the parent's slots: a rewriter's
  // handler can then look at the ancestors of a node whose children were replaced.
  void linkToParentOf(Node* rebuilt, const Node* original);
  // Replaces a child in place, keeping the parent's identity. The new child
  // must have the same text as the old one, so every position stays valid.
  void replaceChildInPlace(Node* parent, std::uint32_t index, Node* newChild);

  Arena& arena() { return arena_; }
  // Tokens made so far, including those of subtrees that were later replaced or dropped: a size estimate.
  std::size_t tokensMade() const { return tokensMade_; }

 private:
  // Gives a node without text, and everything below it, its place among its siblings.
  static void placeEmpty(Node* empty, std::uint32_t position);
  Token* newToken(TokenKind kind, const char* fullText, std::uint32_t offset, std::uint32_t leadingLength,
                  std::uint32_t textLength, std::uint32_t trailingLength) {
    auto* token = new (arena_.allocate(sizeof(Token), alignof(Token))) Token();
    ++tokensMade_;
    token->tokenKind_ = static_cast<std::uint16_t>(kind);
    token->offset_ = offset;
    token->length_ = leadingLength + textLength + trailingLength;
    token->fullText_ = fullText;
    token->leadingLength_ = leadingLength;
    token->trailingLength_ = trailingLength;
    return token;
  }

  Arena arena_;
  std::string_view source_;
  Node* root_ = nullptr;
  std::vector<Diagnostic> diagnostics_;
  std::size_t tokensMade_ = 0;
};

// Gives `root` and every node below it its absolute position, starting at `offset`.
void assignPositions(Node* root, std::uint32_t offset = 0);

}  // namespace tresslo::syntax
