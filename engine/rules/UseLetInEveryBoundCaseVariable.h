#pragma once

#include <cstdint>

#include "rules/Rule.h"

namespace tresslo::rules {

// `case let .pair(a, b)`: the keyword goes in front of each bound variable, `case .pair(let a, let b)`, so
// that which names are bound is plain at each of them.
class UseLetInEveryBoundCaseVariable final : public FormatRule<UseLetInEveryBoundCaseVariable> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::SwitchCaseItem,
                                                      syntax::NodeKind::MatchingPatternCondition,
                                                      syntax::NodeKind::ForStmt};

  syntax::Node* visit(syntax::SwitchCaseItem node) override;
  syntax::Node* visit(syntax::MatchingPatternCondition node) override;
  syntax::Node* visit(syntax::ForStmt node) override;

 private:
  // The node with the pattern in `slot` rewritten, or the node itself when the pattern does not qualify.
  template <class View>
  syntax::Node* withBindingsInside(View node, typename View::Slot slot);
};

// The postfix mark that may follow an enum case or tuple pattern: `.some(x)?` or `(a, b)!`.
enum class OptionalPatternKind : std::uint8_t { chained, forced };

// Puts `let` or `var` in front of every identifier that a pattern expression binds, `.pair(a, .b(c))` giving
// `.pair(let a, .b(let c))`. It goes only through the shapes a bound pattern takes (enum case calls, tuples,
// optional marks); a pattern holding anything else that could name a variable is not for it (`canBind`).
class BindIdentifiersRewriter final : public syntax::SyntaxRewriter {
 public:
  BindIdentifiersRewriter(syntax::Tree& tree, syntax::Token* keyword)
      : SyntaxRewriter(tree), keyword_(keyword) {}

  static bool canBind(syntax::Node* expression);

 protected:
  syntax::Node* visitAny(syntax::Node* node) override;
  syntax::Node* visit(syntax::DeclReferenceExpr node) override;

 private:
  syntax::Token* keyword_;
};

}  // namespace tresslo::rules
