#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include "rules/OrderedImportsLines.h"
#include "rules/Rule.h"

namespace tresslo::rules {

// The imports at the top of a file: grouped (regular, declaration, implementationOnly, testable), each group
// sorted, duplicates dropped, imports written below code moved up.
class OrderedImports final : public FormatRule<OrderedImports> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::SourceFile};

  syntax::Node* visit(syntax::SourceFile node) override;

 protected:
  // Only the file's top level matters, so the rewrite stops below the source file.
  syntax::Node* visitAny(syntax::Node* node) override;

 private:
  using Line = orderedimports::Line;
  using Lines = std::vector<const Line*>;
  // An import with the comment lines in front of it, which travel with it.
  struct Import {
    const Line* line;
    Lines commentLines;
  };
  static constexpr std::size_t groupCount = 4;

  // Appends the lines of one section in their new order; `startsFile` tells whether it may have a file
  // header.
  void writeSection(std::span<const Line> section, bool startsFile, Lines& output);
  void reportOrder(const Line& import, bool afterCode, const std::array<bool, groupCount>& groupsSeen);
  // One group's imports without duplicates, sorted, each preceded by its comment lines.
  Lines ordered(const std::vector<Import>& group);
  syntax::Node* rebuilt(syntax::SourceFile file, const Lines& output);

  // Comment lines made of what stood in front of a dropped duplicate import on its line.
  std::deque<Line> movedComments_;
};

}  // namespace tresslo::rules
