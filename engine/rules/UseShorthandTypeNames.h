#pragma once

#include <string>

#include "rules/Rule.h"

namespace tresslo::rules {

// `Array<T>`, `Dictionary<K, V>` and `Optional<T>`, where `[T]`, `[K: V]` and `T?` read better.
class UseShorthandTypeNames final : public FormatRule<UseShorthandTypeNames> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::IdentifierType,
                                                      syntax::NodeKind::GenericSpecializationExpr};
  // Only a name with generic arguments has a shorthand.
  static constexpr syntax::NodeKind changesOnlyHolding[] = {syntax::NodeKind::GenericArgumentClause};

  syntax::Node* visit(syntax::IdentifierType node) override;
  syntax::Node* visit(syntax::GenericSpecializationExpr node) override;

 private:
  // The shorthand of the long form `longForm`, named by `name` with `arguments`, reported; null when the long
  // form has none that reads the same (as a type, or as an expression when `asExpression`).
  syntax::Node* shorthand(syntax::Node* longForm, syntax::Token* name, syntax::GenericArgumentClause arguments,
                          bool asExpression);
};

}  // namespace tresslo::rules
