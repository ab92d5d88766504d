/*
 * Splits a file's top level into the lines that OrderedImports reorders and classifies each one.
 * linesOf turns each statement's leading trivia into comment and blank lines in front of the
 * statement's own line, and joins statements that share a source line. Line::type, name and
 * fullText then give the import kind, the sort key and the duplicate key.
 */
#include "rules/OrderedImportsLines.h"

#include "rules/SyntaxHelpers.h"

namespace tresslo::rules::orderedimports {

using namespace syntax;

namespace {

ImportDecl importOf(Node* statement) { return viewOf<ImportDecl>(statement->child(0)); }

std::string trimmed(const std::string& text) {
  auto start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return {};
  // Strips spaces, tabs and line breaks at both ends; text made only of whitespace gives an empty
  // string.
  return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

// The trivia split at its line breaks: the text before the first, between each two, and after the last.
std::vector<std::string_view> segmentsOf(Trivia trivia) {
  std::vector<std::string_view> segments;
  const char* start = trivia.text().data();
  for (auto piece : trivia) {
    if (!piece.isNewline()) continue;
    // One newline piece may stand for several breaks, each `unit` bytes long, such as two bytes
    // for a carriage return and line feed pair; a comment, two breaks and then two spaces give
    // three segments: the comment, an empty one and the spaces.
    std::size_t unit = piece.length() / piece.count();
    for (std::size_t index = 0; index < piece.count(); ++index) {
      const char* end = piece.text.data() + index * unit;
      segments.emplace_back(start, end - start);
      start = end + unit;
    }
  }
  segments.emplace_back(start, trivia.text().data() + trivia.length() - start);
  return segments;
}

Line textLine(std::string_view segment) { return Line{Trivia(segment), Trivia(), std::nullopt}; }

}  // namespace

std::string_view description(LineType type) {
  static constexpr std::string_view descriptions[] = {
      "regular", "declaration", "implementationOnly", "testable", "code", "comment", "blank line"};
  // The array is indexed by the enum's value, so it must follow the LineType order.
  return descriptions[static_cast<std::size_t>(type)];
}

LineType Line::type() const {
  if (!syntaxNode) return leadingTrivia.containsComment() ? LineType::comment : LineType::blankLine;
  const ImportCodeBlock* block = importCodeBlock();
  if (!block) return LineType::codeBlock;
  ImportDecl import = importOf(block->statement);
  bool implementationOnly = false;
  for (Node* node : import.attributes().node()->children()) {
    auto attribute = viewOf<Attribute>(node);
    if (!attribute) continue;
    // A testable attribute wins over an implementation-only one, wherever it stands among the
    // attributes.
    if (attributeName(attribute) == "testable") return LineType::testableImport;
    implementationOnly = implementationOnly || attributeName(attribute) == "_implementationOnly";
  }
  if (implementationOnly) return LineType::implementationOnlyImport;
  // An import kind, as `struct` in `import struct M.S`, makes it a declaration import.
  return import.importKindSpecifier() ? LineType::declImport : LineType::regularImport;
}

const Line::ImportCodeBlock* Line::importCodeBlock() const {
  return syntaxNode ? std::get_if<ImportCodeBlock>(&*syntaxNode) : nullptr;
}

std::vector<Node*> Line::statements() const {
  if (!syntaxNode) return {};
  if (const ImportCodeBlock* block = importCodeBlock()) return {block->statement};
  return std::get<NonImportCodeBlocks>(*syntaxNode).statements;
}

std::string Line::name() const {
  return trimmed(importOf(importCodeBlock()->statement).path()->trimmedText());
}

std::string Line::fullText() const { return trimmed(importOf(importCodeBlock()->statement)->trimmedText()); }

std::vector<Line> linesOf(SourceFile file, const std::function<bool(Node*)>& sortable) {
  std::vector<Line> lines;
  // Whether a line was already started above the statement at hand (a shebang starts one).
  bool lineAbove = file.shebang() != nullptr;
  for (Node* statement : file.statements().node()->children()) {
    Token* first = statement->firstPresentToken();
    // A statement with no present token produces no line.
    if (!first) continue;
    bool isImport = static_cast<bool>(importOf(statement));
    std::vector<std::string_view> segments = segmentsOf(first->leadingTrivia());
    Trivia trailing = statement->lastPresentToken()->trailingTrivia();
    // A non-import statement with no line break before it, following a code line, shares that
    // source line, as in `a(); b()`; the line takes the newer statement's trailing trivia.
    if (segments.size() == 1 && !isImport && !lines.empty() && lines.back().type() == LineType::codeBlock) {
      std::get<Line::NonImportCodeBlocks>(*lines.back().syntaxNode).statements.push_back(statement);
      lines.back().trailingTrivia = trailing;
      continue;
    }
    for (std::size_t index = 0; index + 1 < segments.size(); ++index) {
      // The rest of the line above belongs to that line; it holds nothing but whitespace.
      if (index == 0 && lineAbove && !Trivia(segments[0]).containsComment()) continue;
      lines.push_back(textLine(segments[index]));
    }
    Line line{Trivia(segments.back()), trailing, std::nullopt};
    if (isImport) {
      // Whether the rule may act on the import is decided here, once per import.
      line.syntaxNode = Line::ImportCodeBlock{statement, sortable(statement)};
    } else {
      line.syntaxNode = Line::NonImportCodeBlocks{{statement}};
    }
    lines.push_back(std::move(line));
    lineAbove = true;
  }
  return lines;
}

}  // namespace tresslo::rules::orderedimports
