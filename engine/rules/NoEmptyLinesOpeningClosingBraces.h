/*
 * Declares a format rule that removes blank lines right after `{` and right before `}` in six
 * kinds of braced node. Each visit passes its node and the slot of the collection between the
 * braces to `trimmed`. That method adds the node's own `rightBrace` slot and hands both indices to
 * `withoutBlankLines`, which rewrites the leading trivia of the first item and of the closing
 * brace.
 */
#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Blank lines right after an opening brace and right before a closing brace.
class NoEmptyLinesOpeningClosingBraces final : public FormatRule<NoEmptyLinesOpeningClosingBraces> {
 public:
  using FormatRule::FormatRule;
  // Each kind listed here has a matching visit below, and a new kind needs both.
  static constexpr syntax::NodeKind handledKinds[] = {
      syntax::NodeKind::AccessorBlock, syntax::NodeKind::CodeBlock,  syntax::NodeKind::MemberBlock,
      syntax::NodeKind::ClosureExpr,   syntax::NodeKind::SwitchExpr, syntax::NodeKind::PrecedenceGroupDecl};

  syntax::Node* visit(syntax::AccessorBlock node) override {
    return trimmed(node, syntax::AccessorBlock::Slot::accessors);
  }
  syntax::Node* visit(syntax::CodeBlock node) override {
    return trimmed(node, syntax::CodeBlock::Slot::statements);
  }
  syntax::Node* visit(syntax::MemberBlock node) override {
    return trimmed(node, syntax::MemberBlock::Slot::members);
  }
  syntax::Node* visit(syntax::ClosureExpr node) override {
    return trimmed(node, syntax::ClosureExpr::Slot::statements);
  }
  syntax::Node* visit(syntax::SwitchExpr node) override {
    return trimmed(node, syntax::SwitchExpr::Slot::cases);
  }
  syntax::Node* visit(syntax::PrecedenceGroupDecl node) override {
    // A precedence group's attributes are the items between its braces.
    return trimmed(node, syntax::PrecedenceGroupDecl::Slot::groupAttributes);
  }

 private:
  // `items` is the collection between the braces.
  template <class View>
  syntax::Node* trimmed(View node, typename View::Slot items) {
    // Works for any view whose Slot enum has a `rightBrace` member; the casts turn both enum slots
    // into the plain indices that the out-of-line method takes.
    return withoutBlankLines(node, static_cast<std::uint32_t>(items),
                             static_cast<std::uint32_t>(View::Slot::rightBrace));
  }
  syntax::Node* withoutBlankLines(syntax::Node* node, std::uint32_t itemsSlot, std::uint32_t rightBraceSlot);
};

}  // namespace tresslo::rules
