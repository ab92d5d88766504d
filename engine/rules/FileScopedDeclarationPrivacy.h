#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// File-scoped declarations use the configured one of `private` and `fileprivate`, which mean the same there.
class FileScopedDeclarationPrivacy final : public FormatRule<FileScopedDeclarationPrivacy> {
 public:
  using FormatRule::FormatRule;
  static constexpr syntax::NodeKind handledKinds[] = {syntax::NodeKind::SourceFile};

  syntax::Node* visit(syntax::SourceFile node) override;

 private:
  // The statements with the unwanted keyword replaced, looking into the clauses of `#if` blocks.
  syntax::Node* rewriteStatements(syntax::CodeBlockItemList statements);
  syntax::Node* rewriteDeclaration(syntax::Node* decl);
};

}  // namespace tresslo::rules
