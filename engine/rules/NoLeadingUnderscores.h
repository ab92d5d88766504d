/*
 * Declares a lint rule that reports declared names beginning with `_`. It covers fourteen kinds of
 * declaration, pattern and parameter. Each visit picks the token that holds the name and passes it
 * to `check`, which reports but never rewrites. `check` returns visitChildren in every case, so
 * nested declarations are checked too.
 */
#pragma once

#include "rules/Rule.h"

namespace tresslo::rules {

// Declared names that start with an underscore.
class NoLeadingUnderscores final : public LintRule<NoLeadingUnderscores> {
 public:
  using LintRule::LintRule;
  // Every kind listed has a visit below, and adding a kind needs both.
  static constexpr syntax::NodeKind handledKinds[] = {
      syntax::NodeKind::AssociatedTypeDecl, syntax::NodeKind::ClassDecl,         syntax::NodeKind::EnumDecl,
      syntax::NodeKind::ProtocolDecl,       syntax::NodeKind::StructDecl,        syntax::NodeKind::TypeAliasDecl,
      syntax::NodeKind::PrecedenceGroupDecl, syntax::NodeKind::FunctionDecl,     syntax::NodeKind::EnumCaseElement,
      syntax::NodeKind::IdentifierPattern,  syntax::NodeKind::GenericParameter,  syntax::NodeKind::ClosureParameter,
      syntax::NodeKind::FunctionParameter,  syntax::NodeKind::EnumCaseParameter};

  syntax::VisitAction visit(syntax::AssociatedTypeDecl node) override { return check(node.name()); }
  syntax::VisitAction visit(syntax::ClassDecl node) override { return check(node.name()); }
  syntax::VisitAction visit(syntax::EnumDecl node) override { return check(node.name()); }
  syntax::VisitAction visit(syntax::ProtocolDecl node) override { return check(node.name()); }
  syntax::VisitAction visit(syntax::StructDecl node) override { return check(node.name()); }
  syntax::VisitAction visit(syntax::TypeAliasDecl node) override { return check(node.name()); }
  syntax::VisitAction visit(syntax::PrecedenceGroupDecl node) override { return check(node.name()); }
  syntax::VisitAction visit(syntax::FunctionDecl node) override { return check(node.name()); }
  syntax::VisitAction visit(syntax::EnumCaseElement node) override { return check(node.name()); }
  // Covers names bound by patterns, such as `x` in `let x = 1`.
  syntax::VisitAction visit(syntax::IdentifierPattern node) override { return check(node.identifier()); }
  syntax::VisitAction visit(syntax::GenericParameter node) override { return check(node.name()); }
  // When a parameter has two names, the second one names it inside the body and is the one
  // checked. `_ value: Int` therefore checks `value`, and its `_` label is never reported.
  syntax::VisitAction visit(syntax::ClosureParameter node) override {
    return check(node.secondName() ? node.secondName() : node.firstName());
  }
  syntax::VisitAction visit(syntax::FunctionParameter node) override {
    // Same choice as for closures: `func f(_x: Int)` has one name, so `_x` is reported.
    return check(node.secondName() ? node.secondName() : node.firstName());
  }
  syntax::VisitAction visit(syntax::EnumCaseParameter node) override {
    // An enum case parameter is treated the same way, so `case a(_ x: Int)` checks `x`.
    return check(node.secondName() ? node.secondName() : node.firstName());
  }

 private:
  // Accepts null and non-identifier tokens and just returns visitChildren for them.
  syntax::VisitAction check(syntax::Token* name);
};

}  // namespace tresslo::rules
