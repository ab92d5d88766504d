#pragma once

#include <vector>

#include "rules/Rule.h"

namespace tresslo::rules {

// Semicolons after statements and members; a statement that shared a line with the one before moves to a line
// of its own.
class DoNotUseSemicolons final : public FormatRule<DoNotUseSemicolons> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::CodeBlockItemList,
                                                      syntax::NodeKind::MemberBlockItemList};

  syntax::Node* visit(syntax::CodeBlockItemList node) override { return withoutSemicolons(node); }
  syntax::Node* visit(syntax::MemberBlockItemList node) override { return withoutSemicolons(node); }

 protected:
  syntax::Node* visitAny(syntax::Node* node) override;

 private:
  // Both item kinds hold their statement or member first and the optional semicolon second.
  syntax::Node* withoutSemicolons(syntax::Node* list);
  syntax::Token* tokenAfter(syntax::Node* list);

  // While rewriting, the token that follows each list being rewritten, found on the way down: a rebuilt
  // list has no parent to find it from. The lint pipeline visits the original tree and leaves this empty.
  std::vector<syntax::Token*> tokensAfterOpenLists_;
};

}  // namespace tresslo::rules
