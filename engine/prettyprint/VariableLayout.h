#pragma once

#include "prettyprint/ExpressionLayout.h"
#include "prettyprint/LayoutFamily.h"
#include "prettyprint/SignatureLayout.h"

namespace tresslo {

// Variables and their bindings, enum cases, type aliases, associated types and modifiers.
class VariableLayout : LayoutFamily {
 public:
  VariableLayout(LayoutContext& context, ExpressionLayout& expressions, SignatureLayout& signatures)
      : LayoutFamily(context), expressions_(expressions), signatures_(signatures) {}

  // The break after `=` of a binding, a binding condition or a raw value, from the right-hand-side stacking
  // of the value.
  void layoutInitializerValue(syntax::InitializerClause initializer);

  Action visit(syntax::VariableDecl node);
  Action visit(syntax::PatternBinding node);
  Action visit(syntax::InitializerClause node);
  Action visit(syntax::EnumCaseDecl node);
  Action visit(syntax::EnumCaseElement node);
  Action visit(syntax::EnumCaseParameterList node);
  Action visit(syntax::EnumCaseParameter node);
  Action visit(syntax::TypeAliasDecl node);
  Action visit(syntax::AssociatedTypeDecl node);
  Action visit(syntax::TypeInitializerClause node);
  Action visit(syntax::DeclModifier node);

 private:
  // Type aliases and associated types: the keyword breaks from the name, the `where` clause is a group.
  void layoutTypeAliasLikeDecl(syntax::Node* decl, syntax::Node* attributes, syntax::Token* keyword,
                               syntax::GenericWhereClause whereClause);

  ExpressionLayout& expressions_;
  SignatureLayout& signatures_;
};

}  // namespace tresslo
