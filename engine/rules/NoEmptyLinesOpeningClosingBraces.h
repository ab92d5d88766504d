#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Blank lines right after an opening brace and right before a closing brace.
class NoEmptyLinesOpeningClosingBraces final : public FormatRule<NoEmptyLinesOpeningClosingBraces> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {
      syntax::NodeKind::AccessorBlock, syntax::NodeKind::CodeBlock,   syntax::NodeKind::MemberBlock,
      syntax::NodeKind::ClosureExpr,   syntax::NodeKind::SwitchExpr, syntax::NodeKind::PrecedenceGroupDecl};

  syntax::Node* visit(syntax::AccessorBlock node) override;
  syntax::Node* visit(syntax::CodeBlock node) override;
  syntax::Node* visit(syntax::MemberBlock node) override;
  syntax::Node* visit(syntax::ClosureExpr node) override;
  syntax::Node* visit(syntax::SwitchExpr node) override;
  syntax::Node* visit(syntax::PrecedenceGroupDecl node) override;

 private:
  // `items` is the collection between the braces, `rightBrace` the closing brace's slot.
  syntax::Node* withoutBlankLines(syntax::Node* node, std::uint32_t itemsSlot, std::uint32_t rightBraceSlot);
};

}  // namespace tresslo::rules
