#pragma once

#include "prettyprint/LayoutFamily.h"

namespace tresslo {

// The declaration parts that several families lay out: attribute lists, parameter clauses and parameters,
// effect specifiers, accessor braces and the `where` clause of a declaration.
class SignatureLayout : LayoutFamily {
 public:
  explicit SignatureLayout(LayoutContext& context) : LayoutFamily(context) {}

  void layoutAttributes(syntax::Node* attributes, bool suppressFinalBreak = false,
                        bool separateByLineBreaks = false);
  void layoutParameterClause(syntax::Node* parameterClause, bool forceBreakBeforeRightParen);
  // Function parameters, enum case parameters and tuple type elements share one shape.
  void layoutParameter(syntax::Node* parameter, syntax::Token* secondName, syntax::Token* colon,
                       syntax::Token* trailingComma);
  void layoutEffectSpecifiers(syntax::Node* effectSpecifiers);
  void layoutAccessorBraces(syntax::Token* leftBrace, syntax::Node* accessors, syntax::Token* rightBrace);
  void layoutDeclWhereClause(syntax::GenericWhereClause whereClause, syntax::Token* closeAfter);
};

}  // namespace tresslo
