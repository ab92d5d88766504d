/*
 * Provides field-label helpers and two markdown rewriters that strip a `Name:` label from the
 * front of one list item. Each rewriter descends only along the origin item, its first paragraph
 * and that paragraph's first text run, and returns every other node unchanged. On a match, the run
 * is replaced by the text after the colon and the name is recorded. SimpleFieldMarkupRewriter also
 * records the rewritten first paragraph. The recorded members stay empty when the item carries no
 * field.
 */
#include "rules/FieldMarkupRewriters.h"

#include <algorithm>
#include <cctype>

namespace tresslo {

std::string_view trimmedOfSpacesAndTabs(std::string_view text) {
  auto start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  // For example, "  a b\t" becomes "a b"; text that is all spaces and tabs gives an empty view.
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

std::string lowercased(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

namespace {

using markdown::Node;

// Splits at the first ":" that follows some text, dropping empty pieces; a field needs exactly two pieces.
struct FieldSplit {
  std::string_view name;
  std::string_view rest;
};
std::optional<FieldSplit> splitField(std::string_view text) {
  // Leading colons are skipped, so "::x: y" gives name "x" and rest " y"; text made only of colons
  // gives nothing.
  auto start = text.find_first_not_of(':');
  if (start == std::string_view::npos) return std::nullopt;
  auto colon = text.find(':', start);
  // Text without a colon after the name, or ending at that colon, gives nothing; "Returns:" alone
  // is therefore no field.
  if (colon == std::string_view::npos || colon + 1 == text.size()) return std::nullopt;
  return FieldSplit{text.substr(start, colon - start), text.substr(colon + 1)};
}

// Where the field rewriters may act: the origin item, its first paragraph, that paragraph's first text run.
bool isOrigin(const Node& item, const Node& origin) { return item.isIdentical(origin); }
// Requiring index 0 leaves a second paragraph, or a text run that follows emphasis or code,
// untouched.
bool isFirstParagraphOf(const Node& paragraph, const Node& origin) {
  return paragraph.indexInParent() == 0 && paragraph.parent() && paragraph.parent()->isIdentical(origin);
}
bool isFirstRunOf(const Node& text, const Node& origin) {
  return text.indexInParent() == 0 && text.parent() && isFirstParagraphOf(*text.parent(), origin);
}

}  // namespace

std::optional<Node> ParameterOutlineMarkupRewriter::visitListItem(const Node& node) {
  return isOrigin(node, origin) ? defaultVisit(node) : node;
}

std::optional<Node> ParameterOutlineMarkupRewriter::visitParagraph(const Node& node) {
  return isFirstParagraphOf(node, origin) ? defaultVisit(node) : node;
}

std::optional<Node> ParameterOutlineMarkupRewriter::visitText(const Node& node) {
  if (!isFirstRunOf(node, origin)) return node;
  std::string_view text = node.literal();
  if (expectParameterLabel) {
    static constexpr std::string_view label = "parameter ";
    // Only the first characters are lowercased and compared, so "Parameter x:" and "PARAMETER x:"
    // both pass; text shorter than the label fails.
    if (lowercased(text.substr(0, label.size())) != label) return node;
    text.remove_prefix(label.size());
  }
  auto field = splitField(text);
  if (!field) return node;
  auto name = trimmedOfSpacesAndTabs(field->name);
  // An empty name such as `Parameter : value` leaves the node as written and parameterName unset.
  if (name.empty()) return node;
  parameterName = std::string(name);
  // The rest keeps its leading space: "x: the value" becomes " the value".
  return Node::text(std::string(field->rest));
}

std::optional<Node> SimpleFieldMarkupRewriter::visitListItem(const Node& node) {
  return isOrigin(node, origin) ? defaultVisit(node) : node;
}

std::optional<Node> SimpleFieldMarkupRewriter::visitParagraph(const Node& node) {
  if (!isFirstParagraphOf(node, origin)) return node;
  // The paragraph comes from defaultVisit, so it already holds the rewritten first text run.
  paragraph = defaultVisit(node);
  return paragraph;
}

std::optional<Node> SimpleFieldMarkupRewriter::visitText(const Node& node) {
  if (!isFirstRunOf(node, origin)) return node;
  auto field = splitField(node.literal());
  if (!field) return node;
  auto name = trimmedOfSpacesAndTabs(field->name);
  if (name.empty()) return node;
  fieldName = std::string(name);
  return Node::text(std::string(field->rest));
}

}  // namespace tresslo
