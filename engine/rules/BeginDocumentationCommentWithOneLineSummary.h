/*
 * Declares a lint rule that handles eleven declaration kinds and routes each visit to check. It
 * passes true for classes, enums, protocols and structs, so their members are visited, and false
 * for the other seven, which are not descended into.
 */
#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Documentation comments whose summary is not a single sentence ended by a period.
class BeginDocumentationCommentWithOneLineSummary final
    : public LintRule<BeginDocumentationCommentWithOneLineSummary> {
 public:
  using LintRule::LintRule;
  // The kinds listed here match the visit overrides below one for one.
  static constexpr syntax::NodeKind handledKinds[] = {
      syntax::NodeKind::AssociatedTypeDecl, syntax::NodeKind::ClassDecl,
      syntax::NodeKind::DeinitializerDecl,  syntax::NodeKind::EnumDecl,
      syntax::NodeKind::FunctionDecl,       syntax::NodeKind::InitializerDecl,
      syntax::NodeKind::ProtocolDecl,       syntax::NodeKind::StructDecl,
      syntax::NodeKind::SubscriptDecl,      syntax::NodeKind::TypeAliasDecl,
      syntax::NodeKind::VariableDecl};

  // An associated type has no members, so the walk stops at it.
  syntax::VisitAction visit(syntax::AssociatedTypeDecl node) override { return check(node, false); }
  // Passing true lets the comments of the class's members be checked as well.
  syntax::VisitAction visit(syntax::ClassDecl node) override { return check(node, true); }
  syntax::VisitAction visit(syntax::DeinitializerDecl node) override { return check(node, false); }
  syntax::VisitAction visit(syntax::EnumDecl node) override { return check(node, true); }
  syntax::VisitAction visit(syntax::FunctionDecl node) override { return check(node, false); }
  syntax::VisitAction visit(syntax::InitializerDecl node) override { return check(node, false); }
  syntax::VisitAction visit(syntax::ProtocolDecl node) override { return check(node, true); }
  syntax::VisitAction visit(syntax::StructDecl node) override { return check(node, true); }
  syntax::VisitAction visit(syntax::SubscriptDecl node) override { return check(node, false); }
  syntax::VisitAction visit(syntax::TypeAliasDecl node) override { return check(node, false); }
  // Declarations nested in a variable's accessors or initializer are not reached, since the walk
  // stops at the variable.
  syntax::VisitAction visit(syntax::VariableDecl node) override { return check(node, false); }

 private:
  // Checks the declaration's summary; a type's members are examined too.
  syntax::VisitAction check(syntax::Node* declaration, bool isType);
};

}  // namespace tresslo::rules
