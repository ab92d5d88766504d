/*
 * Declares the layout family that queues breaks and groups for generic parameter, argument and
 * `where` clauses, inheritance clauses, type syntax, and tuple, value binding and `is` patterns.
 * It has one visit per node kind, each returning the traversal action. Alongside the context it
 * hands to LayoutFamily, it keeps a reference to a SignatureLayout.
 */
#pragma once

#include "prettyprint/LayoutFamily.h"
#include "prettyprint/SignatureLayout.h"

namespace tresslo {

// Generic parameter, argument and `where` clauses, inheritance clauses, type syntax, and the tuple, value
// binding and `is` patterns.
class TypeLayout : LayoutFamily {
 public:
  // The SignatureLayout is held by reference, so it must outlive this object; the context goes to
  // the LayoutFamily base.
  TypeLayout(LayoutContext& context, SignatureLayout& signatures)
      : LayoutFamily(context), signatures_(signatures) {}

  Action visit(syntax::GenericParameterClause node);
  Action visit(syntax::GenericParameterList node);
  Action visit(syntax::GenericParameter node);
  Action visit(syntax::PrimaryAssociatedTypeClause node);
  Action visit(syntax::PrimaryAssociatedType node);
  Action visit(syntax::GenericArgumentClause node);
  Action visit(syntax::GenericArgument node);
  Action visit(syntax::GenericWhereClause node);
  Action visit(syntax::GenericRequirement node);
  Action visit(syntax::SameTypeRequirement node);
  Action visit(syntax::ConformanceRequirement node);
  Action visit(syntax::InheritanceClause node);
  Action visit(syntax::TupleType node);
  Action visit(syntax::TupleTypeElement node);
  Action visit(syntax::FunctionType node);
  Action visit(syntax::InlineArrayType node);
  Action visit(syntax::DictionaryType node);
  Action visit(syntax::MemberType node);
  Action visit(syntax::CompositionTypeElement node);
  Action visit(syntax::SomeOrAnyType node);
  Action visit(syntax::PackElementType node);
  Action visit(syntax::PackExpansionType node);
  Action visit(syntax::AttributedType node);
  Action visit(syntax::TypeAnnotation node);
  Action visit(syntax::TuplePattern node);
  Action visit(syntax::TuplePatternElementList node);
  Action visit(syntax::TuplePatternElement node);
  Action visit(syntax::ValueBindingPattern node);
  Action visit(syntax::IsTypePattern node);

 private:
  // `(` … `)` of a tuple-like list: broken inside the parentheses, as one group.
  void layoutTupleParentheses(syntax::Token* leftParen, syntax::Token* rightParen);

  // A reference member is bound once and cannot be reseated, so the family always works through
  // the SignatureLayout it was built with.
  SignatureLayout& signatures_;
};

}  // namespace tresslo
