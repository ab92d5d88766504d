#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// `[Int]()` and `[K: V]()` as initial or default values, where an empty literal says the same.
class AlwaysUseLiteralForEmptyCollectionInit final : public FormatRule<AlwaysUseLiteralForEmptyCollectionInit> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::PatternBinding,
                                                      syntax::NodeKind::FunctionParameter};

  syntax::Node* visit(syntax::PatternBinding node) override;
  syntax::Node* visit(syntax::FunctionParameter node) override;

 private:
  struct Replacement {
    syntax::Node* literal = nullptr;  // `[]` or `[:]`
    syntax::Node* collectionType = nullptr;  // the type the call names, as a type
  };
  // The replacement of `value`, reported, when the value is an empty collection made by a call; none otherwise.
  // `declaredType` is the type written for the value, if any.
  Replacement emptyLiteral(syntax::Node* value, syntax::Node* declaredType);
};

}  // namespace tresslo::rules
