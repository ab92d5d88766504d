/*
 * Prints a syntax tree as an indented outline, one line per node or token, indented two spaces per
 * level and prefixed with the name of the slot that holds it. dumpTree walks the tree depth-first
 * with its own stack and hands token text to writeQuoted and each side of a token's trivia to
 * writeTrivia. A missing token prints only its kind and a marker, with no text or trivia.
 */
#include "syntax/TreeDump.h"

#include <string>
#include <vector>

namespace tresslo::syntax {

namespace {

// Wraps text in double quotes. Quote, backslash, LF, CR and tab are escaped by name, and any other
// byte below 0x20, or 0x7F, as two lowercase hex digits; e.g. byte 0x1B prints as \x1b. Bytes from
// 0x80 up pass through unchanged.
void writeQuoted(std::string_view text, std::ostream& out) {
  static constexpr char hex[] = "0123456789abcdef";
  out << '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out << "\\\"";
        break;
      case '\\':
        out << "\\\\";
        break;
      case '\n':
        out << "\\n";
        break;
      case '\r':
        out << "\\r";
        break;
      case '\t':
        out << "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          out << "\\x" << hex[(c >> 4) & 0xF] << hex[c & 0xF];
        } else {
          out << c;
        }
    }
  }
  out << '"';
}

// Prints nothing for empty trivia. Otherwise, e.g. two spaces then a line comment give `
// leading=[spaces(2), lineComment("// x")]`: comments and unexpected text show their quoted text,
// and the counted kinds show their count.
void writeTrivia(std::string_view label, const Trivia& trivia, std::ostream& out) {
  if (trivia.empty()) return;
  out << ' ' << label << "=[";
  bool first = true;
  for (TriviaPiece piece : trivia) {
    if (!first) out << ", ";
    first = false;
    out << triviaKindName(piece.kind) << '(';
    if (piece.isComment() || piece.kind == TriviaKind::unexpectedText) {
      writeQuoted(piece.text, out);
    } else {
      out << piece.count();
    }
    out << ')';
  }
  out << ']';
}

}  // namespace

void dumpTree(const Node& root, std::ostream& out) {
  // Iterative, because folded operator chains can be deeper than the stack.
  struct Entry {
    const Node* node;
    std::string label;
    std::size_t depth;
  };
  std::vector<Entry> stack{{&root, "", 0}};
  while (!stack.empty()) {
    Entry entry = std::move(stack.back());
    stack.pop_back();
    out << std::string(entry.depth * 2, ' ');
    if (!entry.label.empty()) out << entry.label << ": ";
    if (entry.node->isToken()) {
      const auto& token = static_cast<const Token&>(*entry.node);
      out << tokenKindName(token.tokenKind());
      if (token.isMissing()) {
        out << " <missing>\n";
        continue;
      }
      out << ' ';
      writeQuoted(token.tokenText(), out);
      writeTrivia("leading", token.leadingTrivia(), out);
      writeTrivia("trailing", token.trailingTrivia(), out);
      out << '\n';
      continue;
    }
    out << nodeKindName(entry.node->kind()) << '\n';
    auto children = entry.node->children();
    auto names = childNames(entry.node->kind());
    // Children are pushed last to first, so the first child comes off the stack first and the
    // outline follows source order; null slots print nothing.
    for (std::size_t i = children.size(); i > 0; --i) {
      const Node* child = children[i - 1];
      if (!child) continue;
      std::string label;
      // A slot beyond the kind's named children, such as a collection element, is labelled by its
      // index, e.g. "[2]".
      if (i - 1 < names.size()) {
        label = names[i - 1];
      } else {
        label += '[';
        label += std::to_string(i - 1);
        label += ']';
      }
      stack.push_back({child, std::move(label), entry.depth + 1});
    }
  }
}

}  // namespace tresslo::syntax
