#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Documentation comments written as `/** ... */` blocks become `///` lines.
class UseTripleSlashForDocumentationComments final
    : public FormatRule<UseTripleSlashForDocumentationComments> {
 public:
  using FormatRule::FormatRule;
  // Each kind listed here has a matching override below; a declaration kind missing from both is
  // never rewritten.
  static constexpr syntax::NodeKind handledKinds[] = {
      syntax::NodeKind::ClassDecl,       syntax::NodeKind::EnumDecl,          syntax::NodeKind::FunctionDecl,
      syntax::NodeKind::InitializerDecl, syntax::NodeKind::DeinitializerDecl, syntax::NodeKind::SubscriptDecl,
      syntax::NodeKind::VariableDecl,    syntax::NodeKind::StructDecl,        syntax::NodeKind::ProtocolDecl,
      syntax::NodeKind::TypeAliasDecl,   syntax::NodeKind::ExtensionDecl};

  syntax::Node* visit(syntax::ClassDecl node) override { return withLineComments(node); }
  syntax::Node* visit(syntax::EnumDecl node) override { return withLineComments(node); }
  syntax::Node* visit(syntax::FunctionDecl node) override { return withLineComments(node); }
  syntax::Node* visit(syntax::InitializerDecl node) override { return withLineComments(node); }
  syntax::Node* visit(syntax::DeinitializerDecl node) override { return withLineComments(node); }
  syntax::Node* visit(syntax::SubscriptDecl node) override { return withLineComments(node); }
  syntax::Node* visit(syntax::VariableDecl node) override { return withLineComments(node); }
  syntax::Node* visit(syntax::StructDecl node) override { return withLineComments(node); }
  syntax::Node* visit(syntax::ProtocolDecl node) override { return withLineComments(node); }
  syntax::Node* visit(syntax::TypeAliasDecl node) override { return withLineComments(node); }
  syntax::Node* visit(syntax::ExtensionDecl node) override { return withLineComments(node); }

 private:
  syntax::Node* withLineComments(syntax::Node* declaration);
};

}  // namespace tresslo::rules
