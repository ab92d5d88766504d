#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "syntax/NodeViews.h"

// The lines of a source file's top level, as OrderedImports reorders them.
namespace tresslo::rules::orderedimports {

enum class LineType : std::uint8_t {
  regularImport,
  declImport,
  implementationOnlyImport,
  testableImport,
  codeBlock,
  comment,
  blankLine
};

// The word for the type in messages ("regular", "blank line", ...).
std::string_view description(LineType type);

class Line {
 public:
  // Statements that are not imports, sharing one source line.
  struct NonImportCodeBlocks {
    std::vector<syntax::Node*> statements;
  };
  // One import statement; it is sortable when the rule may act on it.
  struct ImportCodeBlock {
    syntax::Node* statement;
    bool sortable;
  };
  using SyntaxNode = std::variant<NonImportCodeBlocks, ImportCodeBlock>;

  // Without content, the whole comment or blank line; with content, what stands in front of it on its line.
  syntax::Trivia leadingTrivia;
  // Comments after the content on the same line.
  syntax::Trivia trailingTrivia;
  std::optional<SyntaxNode> syntaxNode;

  LineType type() const;
  const ImportCodeBlock* importCodeBlock() const;
  // The line's statements in source order; none for a comment or blank line.
  std::vector<syntax::Node*> statements() const;
  // For an import: the import path, which sorts the imports, and the whole statement, which finds duplicates.
  std::string name() const;
  std::string fullText() const;
};

// The top-level statements of the file as lines: the comment and blank lines of each statement's leading
// trivia come before the statement's own line. `sortable` tells whether the rule may act on an import
// statement.
std::vector<Line> linesOf(syntax::SourceFile file, const std::function<bool(syntax::Node*)>& sortable);

}  // namespace tresslo::rules::orderedimports
