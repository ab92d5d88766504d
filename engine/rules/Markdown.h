#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A small immutable Markdown tree over what cmark-gfm parses. Nodes are shared values: a change builds new
// nodes along the path to the root and leaves the original tree as it was.
namespace tresslo::markdown {

enum class Kind : std::uint8_t {
  document,
  blockQuote,
  unorderedList,
  orderedList,
  listItem,
  codeBlock,
  htmlBlock,
  paragraph,
  heading,
  thematicBreak,
  otherBlock,
  text,
  softBreak,
  lineBreak,
  inlineCode,
  inlineHTML,
  emphasis,
  strong,
  link,
  image,
  otherInline,
};

// Line and column (1-based, columns in bytes) where a node starts and ends in the parsed text; zero for a
// node that was built rather than parsed.
struct SourceRange {
  int startLine = 0;
  int startColumn = 0;
  int endLine = 0;
  int endColumn = 0;
};

struct NodeData;

// A node seen from its place in a tree: its data, and the parent it was reached from with its index there.
class Node {
 public:
  Kind kind() const;
  // The text of a text run, code span, code block or HTML; empty for others.
  std::string_view literal() const;
  // The destination of a link or image; the info string of a code block.
  std::string_view destination() const;
  SourceRange range() const;

  std::uint32_t childCount() const;
  Node child(std::uint32_t index) const;
  std::vector<Node> children() const;
  const Node* parent() const { return parent_.get(); }
  std::uint32_t indexInParent() const { return index_; }

  // The same node at the same place of the same tree.
  bool isIdentical(const Node& other) const;
  // This node as the root of a tree of its own.
  Node detached() const { return Node(data_); }
  // A detached node of the same kind and attributes with other children.
  Node withChildren(const std::vector<Node>& children) const;

  // The text a reader sees: text runs and code spans (with their backticks), a space per soft break, a line
  // feed per line break.
  std::string plainText() const;

  // A new text run.
  static Node text(std::string literal);

 private:
  explicit Node(std::shared_ptr<const NodeData> data, std::shared_ptr<const Node> parent = {},
                std::uint32_t index = 0)
      : data_(std::move(data)), parent_(std::move(parent)), index_(index) {}

  std::shared_ptr<const NodeData> data_;
  std::shared_ptr<const Node> parent_;
  std::uint32_t index_ = 0;

  friend Node parse(std::string_view text);
  friend class Rewriter;
};

// Parses Markdown as written: source positions kept, no typographic replacement of quotes and dashes.
Node parse(std::string_view text);

// Rebuilds a tree bottom-up. Each hook returns the node's replacement, or nothing to drop it; the default
// rebuilds the node from its rewritten children (the node itself when none changed).
class Rewriter {
 public:
  virtual ~Rewriter() = default;
  std::optional<Node> visit(const Node& node);

 protected:
  virtual std::optional<Node> visitListItem(const Node& node) { return defaultVisit(node); }
  virtual std::optional<Node> visitParagraph(const Node& node) { return defaultVisit(node); }
  virtual std::optional<Node> visitText(const Node& node) { return defaultVisit(node); }
  virtual std::optional<Node> visitInlineCode(const Node& node) { return defaultVisit(node); }
  std::optional<Node> defaultVisit(const Node& node);
};

}  // namespace tresslo::markdown
