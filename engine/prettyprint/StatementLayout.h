#pragma once

#include "prettyprint/ExpressionLayout.h"
#include "prettyprint/LayoutFamily.h"
#include "prettyprint/VariableLayout.h"

namespace tresslo {

// Control flow: conditions, if/guard/while/repeat/for, do/catch and the keyword statements. Closing tokens go
// after a construct's last token even where the source lacks it: missing tokens are walked, while the last
// present token of broken code may be text that its handler prints without queued tokens (the segment of an
// unterminated string).
class StatementLayout : LayoutFamily {
 public:
  StatementLayout(LayoutContext& context, ExpressionLayout& expressions, VariableLayout& variables)
      : LayoutFamily(context), expressions_(expressions), variables_(variables) {}

  Action visit(syntax::ConditionElementList node);
  Action visit(syntax::OptionalBindingCondition node);
  Action visit(syntax::MatchingPatternCondition node);
  Action visit(syntax::IfExpr node);
  Action visit(syntax::GuardStmt node);
  Action visit(syntax::WhileStmt node);
  Action visit(syntax::RepeatStmt node);
  Action visit(syntax::ForStmt node);
  Action visit(syntax::WhereClause node);
  Action visit(syntax::DoStmt node);
  Action visit(syntax::DoExpr node);
  Action visit(syntax::CatchClause node);
  Action visit(syntax::DeferStmt node);
  Action visit(syntax::ReturnStmt node);
  Action visit(syntax::ThrowStmt node);
  Action visit(syntax::BreakStmt node);
  Action visit(syntax::ContinueStmt node);
  Action visit(syntax::YieldStmt node);
  Action visit(syntax::DiscardStmt node);
  Action visit(syntax::ThenStmt node);
  Action visit(syntax::LabeledStmt node);

 private:
  void layoutCodeBlock(syntax::CodeBlock block, bool resetBeforeLeftBrace = true);
  // A type annotation whose type may continue on the next line, indented, without a break forced before it.
  void layoutContinuedTypeAnnotation(syntax::TypeAnnotation annotation);

  ExpressionLayout& expressions_;
  VariableLayout& variables_;
};

}  // namespace tresslo
