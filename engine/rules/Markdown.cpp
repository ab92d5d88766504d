/*
 * Converts cmark-gfm's parse tree into an immutable tree of shared `NodeData`, where each node's
 * strings, source range and children are copied out of the cmark tree. `Node` pairs that data with
 * the chain of parents it was reached through. `Rewriter` walks that tree and rebuilds only the
 * nodes whose children a hook dropped or replaced. `parse` frees the cmark tree once it is
 * converted, so no `Node` refers to cmark memory.
 */
#include "rules/Markdown.h"

#include <cmark-gfm.h>

namespace tresslo::markdown {

struct NodeData {
  Kind kind = Kind::otherBlock;
  std::string literal;
  std::string destination;
  SourceRange range;
  std::vector<std::shared_ptr<const NodeData>> children;
};

namespace {

// Kinds without a case of their own, such as the extension nodes cmark-gfm can add, are split by
// the inline bit of their type into `otherInline` and `otherBlock`.
Kind kindOf(cmark_node* node) {
  switch (cmark_node_get_type(node)) {
    case CMARK_NODE_DOCUMENT:
      return Kind::document;
    case CMARK_NODE_BLOCK_QUOTE:
      return Kind::blockQuote;
    case CMARK_NODE_LIST:
      return cmark_node_get_list_type(node) == CMARK_BULLET_LIST ? Kind::unorderedList : Kind::orderedList;
    case CMARK_NODE_ITEM:
      return Kind::listItem;
    case CMARK_NODE_CODE_BLOCK:
      return Kind::codeBlock;
    case CMARK_NODE_HTML_BLOCK:
      return Kind::htmlBlock;
    case CMARK_NODE_PARAGRAPH:
      return Kind::paragraph;
    case CMARK_NODE_HEADING:
      return Kind::heading;
    case CMARK_NODE_THEMATIC_BREAK:
      return Kind::thematicBreak;
    case CMARK_NODE_TEXT:
      return Kind::text;
    case CMARK_NODE_SOFTBREAK:
      return Kind::softBreak;
    case CMARK_NODE_LINEBREAK:
      return Kind::lineBreak;
    case CMARK_NODE_CODE:
      return Kind::inlineCode;
    case CMARK_NODE_HTML_INLINE:
      return Kind::inlineHTML;
    case CMARK_NODE_EMPH:
      return Kind::emphasis;
    case CMARK_NODE_STRONG:
      return Kind::strong;
    case CMARK_NODE_LINK:
      return Kind::link;
    case CMARK_NODE_IMAGE:
      return Kind::image;
    default:
      return cmark_node_get_type(node) & CMARK_NODE_TYPE_INLINE ? Kind::otherInline : Kind::otherBlock;
  }
}

// cmark getters return null when a node has no such string, and building a `std::string` from a
// null pointer is undefined.
std::string stringOrEmpty(const char* text) { return text ? text : ""; }

// Recurses depth-first over the cmark children, so each `NodeData` is complete before it is
// returned. Only the five text-bearing kinds get a literal.
std::shared_ptr<const NodeData> convert(cmark_node* node) {
  auto data = std::make_shared<NodeData>();
  data->kind = kindOf(node);
  switch (data->kind) {
    case Kind::text:
    case Kind::inlineCode:
    case Kind::inlineHTML:
    case Kind::codeBlock:
    case Kind::htmlBlock:
      data->literal = stringOrEmpty(cmark_node_get_literal(node));
      break;
    default:
      break;
  }
  if (data->kind == Kind::link || data->kind == Kind::image)
    data->destination = stringOrEmpty(cmark_node_get_url(node));
  // A code block has no URL, so `destination` holds its fence info string instead, for example
  // `swift` for a fence opened with three backticks and swift.
  if (data->kind == Kind::codeBlock) data->destination = stringOrEmpty(cmark_node_get_fence_info(node));
  data->range = {cmark_node_get_start_line(node), cmark_node_get_start_column(node),
                 cmark_node_get_end_line(node), cmark_node_get_end_column(node)};
  for (cmark_node* child = cmark_node_first_child(node); child; child = cmark_node_next(child))
    data->children.push_back(convert(child));
  return data;
}

// Example: a paragraph holding text "a ", code "b", a soft break and text "c" yields "a `b` c".
// Code blocks, HTML and breaks-free leaves have no children here, so they add nothing.
void appendPlainText(const NodeData& data, std::string& out) {
  switch (data.kind) {
    case Kind::text:
      out += data.literal;
      return;
    case Kind::inlineCode:
      out += '`';
      out += data.literal;
      out += '`';
      return;
    case Kind::softBreak:
      out += ' ';
      return;
    case Kind::lineBreak:
      out += '\n';
      return;
    default:
      for (const auto& child : data.children) appendPlainText(*child, out);
  }
}

}  // namespace

Kind Node::kind() const { return data_->kind; }
std::string_view Node::literal() const { return data_->literal; }
std::string_view Node::destination() const { return data_->destination; }
SourceRange Node::range() const { return data_->range; }
std::uint32_t Node::childCount() const { return static_cast<std::uint32_t>(data_->children.size()); }

// `at` throws `std::out_of_range` for a bad index. The parent is a copy of this node, so the child
// keeps its whole ancestor chain alive.
Node Node::child(std::uint32_t index) const {
  return Node(data_->children.at(index), std::make_shared<const Node>(*this), index);
}

std::vector<Node> Node::children() const {
  std::vector<Node> result;
  // All the children share one parent copy instead of one copy each.
  auto self = std::make_shared<const Node>(*this);
  for (std::uint32_t index = 0; index < childCount(); ++index)
    result.push_back(Node(data_->children[index], self, index));
  return result;
}

// Two nodes are identical only if every step of their paths agrees. The same data reached through
// different parents or indexes is not identical.
bool Node::isIdentical(const Node& other) const {
  if (data_ != other.data_ || index_ != other.index_ || !parent_ != !other.parent_) return false;
  return !parent_ || parent_->isIdentical(*other.parent_);
}

// The copy keeps the kind, literal, destination and source range. Only the child data pointers are
// replaced, and the result has no parent.
Node Node::withChildren(const std::vector<Node>& children) const {
  auto data = std::make_shared<NodeData>(*data_);
  data->children.clear();
  for (const auto& child : children) data->children.push_back(child.data_);
  return Node(std::move(data));
}

std::string Node::plainText() const {
  std::string text;
  appendPlainText(*data_, text);
  return text;
}

Node Node::text(std::string literal) {
  auto data = std::make_shared<NodeData>();
  data->kind = Kind::text;
  data->literal = std::move(literal);
  return Node(std::move(data));
}

// Every string is copied by `convert`, so the cmark tree can be freed by the `unique_ptr` as soon
// as this returns.
Node parse(std::string_view text) {
  std::unique_ptr<cmark_node, decltype(&cmark_node_free)> document(
      cmark_parse_document(text.data(), text.size(), CMARK_OPT_SOURCEPOS), &cmark_node_free);
  return Node(convert(document.get()));
}

// Hooks receive only these four kinds. Every other kind is rebuilt from its children.
std::optional<Node> Rewriter::visit(const Node& node) {
  switch (node.kind()) {
    case Kind::listItem:
      return visitListItem(node);
    case Kind::paragraph:
      return visitParagraph(node);
    case Kind::text:
      return visitText(node);
    case Kind::inlineCode:
      return visitInlineCode(node);
    default:
      return defaultVisit(node);
  }
}

// A child counts as changed when it was dropped or its data pointer differs. Example: if
// `visitText` drops the second of three children, the node is rebuilt with two. A hook that does
// not call `defaultVisit` stops the descent below its node.
std::optional<Node> Rewriter::defaultVisit(const Node& node) {
  std::vector<Node> rewritten;
  bool changed = false;
  for (const Node& child : node.children()) {
    auto result = visit(child);
    changed = changed || !result || result->data_ != child.data_;
    if (result) rewritten.push_back(std::move(*result));
  }
  return changed ? node.withChildren(rewritten) : node;
}

}  // namespace tresslo::markdown
