/*
 * Declares the rule that reports public declarations lacking a documentation comment. It has one
 * visit per handled declaration kind and a shared check.
 */
#pragma once

#include <string_view>

#include "rules/Rule.h"

namespace tresslo::rules {

// Public declarations without a documentation comment; overrides inherit theirs.
class AllPublicDeclarationsHaveDocumentation final : public LintRule<AllPublicDeclarationsHaveDocumentation> {
 public:
  using LintRule::LintRule;
  // Lists the same eleven kinds that have visit overrides below.
  static constexpr syntax::NodeKind handledKinds[] = {
      syntax::NodeKind::FunctionDecl,  syntax::NodeKind::InitializerDecl, syntax::NodeKind::DeinitializerDecl,
      syntax::NodeKind::SubscriptDecl, syntax::NodeKind::VariableDecl,    syntax::NodeKind::ClassDecl,
      syntax::NodeKind::StructDecl,    syntax::NodeKind::EnumDecl,        syntax::NodeKind::ActorDecl,
      syntax::NodeKind::ProtocolDecl,  syntax::NodeKind::TypeAliasDecl};

  syntax::VisitAction visit(syntax::FunctionDecl node) override;
  syntax::VisitAction visit(syntax::InitializerDecl node) override;
  syntax::VisitAction visit(syntax::DeinitializerDecl node) override;
  syntax::VisitAction visit(syntax::SubscriptDecl node) override;
  syntax::VisitAction visit(syntax::VariableDecl node) override;
  // The class, struct, enum, actor and protocol visits go through checkType and continue into
  // members.
  syntax::VisitAction visit(syntax::ClassDecl node) override;
  syntax::VisitAction visit(syntax::StructDecl node) override;
  syntax::VisitAction visit(syntax::EnumDecl node) override;
  syntax::VisitAction visit(syntax::ActorDecl node) override;
  syntax::VisitAction visit(syntax::ProtocolDecl node) override;
  syntax::VisitAction visit(syntax::TypeAliasDecl node) override;

 private:
  // The diagnostic is attached to the declaration node; name only appears in the message text.
  void check(syntax::Node* declaration, syntax::DeclModifierList modifiers, std::string_view name);
  // Types: their members are examined too.
  template <class TypeDecl>
  syntax::VisitAction checkType(TypeDecl node);
};

}  // namespace tresslo::rules
