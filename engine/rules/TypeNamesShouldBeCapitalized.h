/*
 * Each of the seven handled declaration kinds has its own visit overload. Each overload hands the
 * declaration's name token and a kind word to the private check. Check always returns
 * visitChildren, so type declarations nested inside a reported one are still checked.
 */
#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Type names whose first letter after any leading underscores is not uppercase.
class TypeNamesShouldBeCapitalized final : public LintRule<TypeNamesShouldBeCapitalized> {
 public:
  using LintRule::LintRule;
  // These are the same seven kinds that have a visit overload. Dropping one here while keeping its
  // overload would leave that declaration kind unchecked.
  static constexpr syntax::NodeKind handledKinds[] = {
      syntax::NodeKind::ActorDecl, syntax::NodeKind::AssociatedTypeDecl, syntax::NodeKind::ClassDecl,
      syntax::NodeKind::EnumDecl,  syntax::NodeKind::ProtocolDecl,       syntax::NodeKind::StructDecl,
      syntax::NodeKind::TypeAliasDecl};

  // The kind word appears in the message, for example "rename the actor 'foo' using
  // UpperCamelCase; for example, 'Foo'".
  syntax::VisitAction visit(syntax::ActorDecl node) override { return check(node.name(), "actor"); }
  syntax::VisitAction visit(syntax::AssociatedTypeDecl node) override { return check(node.name(), "associated type"); }
  syntax::VisitAction visit(syntax::ClassDecl node) override { return check(node.name(), "class"); }
  syntax::VisitAction visit(syntax::EnumDecl node) override { return check(node.name(), "enum"); }
  syntax::VisitAction visit(syntax::ProtocolDecl node) override { return check(node.name(), "protocol"); }
  syntax::VisitAction visit(syntax::StructDecl node) override { return check(node.name(), "struct"); }
  syntax::VisitAction visit(syntax::TypeAliasDecl node) override { return check(node.name(), "type alias"); }

 private:
  syntax::VisitAction check(syntax::Token* name, std::string_view kind);
};

}  // namespace tresslo::rules
