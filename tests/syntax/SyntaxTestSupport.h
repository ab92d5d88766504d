/*
 * Test helpers render syntax trees as compact strings so tests can compare parse and
 * operator-folding results against expected text. outline walks a subtree recursively, writing
 * each node's kind and its non-empty children. parenthesized rebuilds folded operator expressions
 * with explicit grouping and prints every other node as its trimmed source text.
 */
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
  // Folding runs right after parsing, so the outline shows operator expressions already grouped by
  // the standard precedence table.
  tree = parse(source);
  foldOperators(tree, OperatorTable::standard());
  // The root's second child is taken as the item list, and each item's first child as the
  // statement or declaration.
  Node* items = tree.root()->child(1);
  // Source with no items returns this marker, so the lookups below never index into an empty list.
  if (items->childCount() == 0) return "<empty>";
  return outline(items->child(0)->child(0));
}

// Folded expressions written with explicit parentheses.
inline void appendParenthesized(const Node* node, std::string& out) {
  auto group = [&](std::initializer_list<const Node*> parts) {
    out += '(';
    bool first = true;
    for (const Node* part : parts) {
      if (!part) continue;
      if (!first && !part->is(NodeKind::Token)) out += ' ';
      // Postfix `?` and `!` tokens get no separating space, so they stay glued to the part before
      // them.
      if (!first && part->is(NodeKind::Token) &&
          static_cast<const Token*>(part)->tokenKind() != TokenKind::postfixQuestionMark &&
          static_cast<const Token*>(part)->tokenKind() != TokenKind::exclamationMark) {
        out += ' ';
      }
      first = false;
      appendParenthesized(part, out);
    }
    out += ')';
  };
  switch (node->kind()) {
    case NodeKind::InfixOperatorExpr:
    case NodeKind::TernaryExpr:
    case NodeKind::AsExpr:
    case NodeKind::IsExpr:
      // Up to five children are passed; absent ones are null and skipped inside group.
      group({node->child(0), node->child(1), node->child(2), node->child(3), node->child(4)});
      return;
    default:
      out += node->trimmedText();
  }
}

inline std::string parenthesized(const Node* node) {
  std::string out;
  appendParenthesized(node, out);
  return out;
}

}  // namespace tresslo::syntax::testing
