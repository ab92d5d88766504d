#pragma once

#include <string>
#include <string_view>

#include "syntax/Node.h"
#include "syntax/OperatorFolder.h"
#include "syntax/Parse.h"

namespace tresslo::syntax::testing {

// A one-line outline of a subtree: `Kind(child child)`, tokens as their text,
// missing tokens as `<missing>`; absent children and empty lists are left out.
inline void appendOutline(const Node* node, std::string& out) {
  if (node->isToken()) {
    const auto* token = static_cast<const Token*>(node);
    out += token->isMissing() ? std::string("<missing>") : std::string(token->tokenText());
    return;
  }
  out += nodeKindName(node->kind());
  out += '(';
  bool first = true;
  for (const Node* child : node->children()) {
    if (!child || (child->isCollection() && child->childCount() == 0)) continue;
    if (!first) out += ' ';
    first = false;
    appendOutline(child, out);
  }
  out += ')';
}

inline std::string outline(const Node* node) {
  std::string out;
  appendOutline(node, out);
  return out;
}

// The first statement or declaration of `source`, parsed and folded.
inline std::string firstItemOutline(std::string_view source, Tree& tree) {
  tree = parse(source);
  foldOperators(tree, OperatorTable::standard());
  Node* items = tree.root()->child(1);
  if (items->childCount() == 0) return "<empty>";
  return outline(items->child(0)->child(0));
}

// Folded expressions written with explicit parentheses.
inline std::string parenthesized(const Node* node) {
  auto operand = [](const Node* child) { return parenthesized(child); };
  switch (node->kind()) {
    case NodeKind::InfixOperatorExpr:
      return "(" + operand(node->child(0)) + " " + node->child(1)->trimmedText() + " " + operand(node->child(2)) + ")";
    case NodeKind::TernaryExpr:
      return "(" + operand(node->child(0)) + " ? " + operand(node->child(2)) + " : " + operand(node->child(4)) + ")";
    case NodeKind::AsExpr:
      return "(" + operand(node->child(0)) + " " + node->child(1)->trimmedText() +
             (node->child(2) ? node->child(2)->trimmedText() : "") + " " + node->child(3)->trimmedText() + ")";
    case NodeKind::IsExpr:
      return "(" + operand(node->child(0)) + " is " + node->child(2)->trimmedText() + ")";
    default:
      return node->trimmedText();
  }
}

}  // namespace tresslo::syntax::testing
