// Layout of control flow: conditions, if/guard/while/repeat/for, do/catch and the keyword statements.

#include "prettyprint/StatementLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using namespace layout;

namespace {

// Whether a line comment sits between `token` and the token before it.
bool lineCommentPrecedes(syntax::Token* token) {
  if (!token) return false;
  auto hasLineComment = [](syntax::Trivia trivia) {
    for (syntax::TriviaPiece piece : trivia)
      if (piece.kind == syntax::TriviaKind::lineComment) return true;
    return false;
  };
  syntax::Token* previous = token->previousToken(true);
  return (previous && hasLineComment(previous->trailingTrivia())) || hasLineComment(token->leadingTrivia());
}

// A return value that starts with `if`, `switch` or `#` stays on the line of `return`: at the start of a line
// it would begin a statement or declaration of its own, and `return` would return nothing.
bool mustFollowReturnOnItsLine(const syntax::Token* first) {
  if (!first) return false;
  switch (first->tokenKind()) {
    case syntax::TokenKind::kw_if:
    case syntax::TokenKind::kw_switch:
    case syntax::TokenKind::pound:
      return true;
    default:
      return false;
  }
}

}  // namespace

void StatementLayout::layoutCodeBlock(syntax::CodeBlock block, bool resetBeforeLeftBrace) {
  if (!block) return;
  context_.layoutBraces(block.leftBrace(), block.rightBrace(), block.statements().empty(),
                        resetBeforeLeftBrace);
}

void StatementLayout::layoutContinuedTypeAnnotation(syntax::TypeAnnotation annotation) {
  if (!annotation) return;
  writer_.queueAfter(annotation.colon(), {lineBreak(BreakKind::open(OpenBreakKind::continuation),
                                                    NewlineBehavior::elective(true))});
  writer_.queueAfter(annotation->lastToken(), {lineBreak(BreakKind::close(false), 0)});
}

// ---- Conditions -------------------------------------------------------------------------------------------

// Each condition is a group; conditions after the first open a continuation scope of their own, so lines
// continuing inside a condition stack on the continuation between conditions.
syntax::VisitAction StatementLayout::visit(syntax::ConditionElementList node) {
  for (std::uint32_t index = 0; index < node.size(); ++index) {
    syntax::ConditionElement element = node[index];
    syntax::Token* comma = element.trailingComma();
    context_.layoutListElement(element, comma);
    if (comma) context_.closingDelimiterTokens.insert(comma);
    if (index > 0) {
      writer_.queueBefore(element->firstToken(),
                          {lineBreak(BreakKind::open(OpenBreakKind::continuation), 0)});
      writer_.queueAfter(element->lastToken(), {lineBreak(BreakKind::close(false), 0)});
    }
  }
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::OptionalBindingCondition node) {
  writer_.queueAfter(node.bindingSpecifier(), {lineBreak()});
  layoutContinuedTypeAnnotation(node.typeAnnotation());
  if (syntax::InitializerClause initializer = node.initializer())
    variables_.layoutInitializerValue(initializer);
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::MatchingPatternCondition node) {
  writer_.queueBefore(node->firstToken(), {open()});
  writer_.queueAfter(node.caseKeyword(), {lineBreak()});
  writer_.queueAfter(node->lastToken(), {close()});
  return visitChildren;
}

// ---- Branches and loops -----------------------------------------------------------------------------------

syntax::VisitAction StatementLayout::visit(syntax::IfExpr node) {
  writer_.queueAfter(node.ifKeyword(), {space()});
  // One group around the conditions, so a multi-line if does not force breaks inside them.
  writer_.queueBefore(node.conditions()->firstToken(), {open()});
  writer_.queueAfter(node.conditions()->lastToken(), {close()});
  layoutCodeBlock(node.body());

  syntax::Token* elseKeyword = node.elseKeyword();
  if (!elseKeyword) return visitChildren;
  if (config_.lineBreakBeforeControlFlowKeywords) {
    writer_.queueBefore(elseKeyword, {lineBreak(BreakKind::same(), NewlineBehavior::soft())});
  } else {
    writer_.queueBefore(elseKeyword,
                        {lineCommentPrecedes(elseKeyword) ? lineBreak(BreakKind::same()) : space()});
  }
  syntax::Node* elseBody = node.elseBody();
  if (lineCommentPrecedes(elseKeyword->nextToken(true))) {
    writer_.queueAfter(elseKeyword, {lineBreak(BreakKind::same())});
  } else if (syntax::IfExpr::matches(elseBody)) {
    writer_.queueAfter(elseKeyword, {space()});
  }
  layoutCodeBlock(syntax::viewOf<syntax::CodeBlock>(elseBody));
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::GuardStmt node) {
  writer_.queueAfter(node.guardKeyword(), {space()});
  writer_.queueBefore(node.elseKeyword(), {lineBreak(BreakKind::reset()), open()});
  writer_.queueAfter(node.elseKeyword(), {space()});
  if (syntax::CodeBlock body = node.body()) writer_.queueBefore(body.leftBrace(), {close()});
  layoutCodeBlock(node.body(), false);
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::WhileStmt node) {
  writer_.queueAfter(node.whileKeyword(), {space()});
  layoutCodeBlock(node.body());
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::RepeatStmt node) {
  syntax::CodeBlock body = node.body();
  layoutCodeBlock(body);
  if (config_.lineBreakBeforeControlFlowKeywords) {
    writer_.queueBefore(node.whileKeyword(), {lineBreak(BreakKind::same()), open()});
  } else {
    // The closing brace, `while` and the condition form one group: a long condition moves to lines of its
    // own rather than separating `} while`.
    writer_.queueBefore(node.whileKeyword(), {space()});
    writer_.queueBefore(body.rightBrace(), {open()});
  }
  // After the condition's last token even when the source lacks it, so the group closes after `while`.
  writer_.queueAfter(node->lastToken(), {close()});
  writer_.queueAfter(node.whileKeyword(), {space()});
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::ForStmt node) {
  syntax::Token* tryKeyword = node.tryKeyword();
  if (syntax::Token* awaitKeyword = node.awaitKeyword()) {
    writer_.queueAfter(node.forKeyword(), {lineBreak()});
    if (tryKeyword) {
      // `try await` stays together.
      writer_.queueBefore(tryKeyword, {open()});
      writer_.queueAfter(tryKeyword, {lineBreak()});
      writer_.queueAfter(awaitKeyword, {close(), lineBreak()});
    } else {
      writer_.queueAfter(awaitKeyword, {lineBreak()});
    }
  } else {
    writer_.queueAfter(node.forKeyword(), {space()});
    // `for try x in` is not Swift, but its words must stay apart.
    writer_.queueAfter(tryKeyword, {space()});
  }
  writer_.queueAfter(node.caseKeyword(), {space()});
  writer_.queueBefore(node.inKeyword(), {lineBreak()});
  writer_.queueAfter(node.inKeyword(), {space()});
  layoutContinuedTypeAnnotation(node.typeAnnotation());
  layoutCodeBlock(node.body());
  return visitChildren;
}

// `where` of for-in loops, switch case items and catch items.
syntax::VisitAction StatementLayout::visit(syntax::WhereClause node) {
  syntax::Token* whereKeyword = node.whereKeyword();
  auto catchItem = syntax::viewOf<syntax::CatchItem>(node->parent());
  if (catchItem && !catchItem.pattern()) {
    // `catch where …`: the catch clause already separates the keywords.
    writer_.queueBefore(whereKeyword, {open()});
  } else {
    bool continues = catchItem && !config_.lineBreakBeforeControlFlowKeywords;
    writer_.queueBefore(whereKeyword, {continues ? lineBreak() : lineBreak(BreakKind::same()), open()});
  }
  writer_.queueAfter(whereKeyword, {lineBreak()});
  writer_.queueAfter(node->lastToken(), {close()});
  return visitChildren;
}

// ---- do / catch, defer ------------------------------------------------------------------------------------

syntax::VisitAction StatementLayout::visit(syntax::DoStmt node) {
  if (node.throwsClause()) writer_.queueAfter(node.doKeyword(), {lineBreak(BreakKind::same())});
  layoutCodeBlock(node.body());
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::DoExpr node) {
  layoutCodeBlock(node.body());
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::CatchClause node) {
  writer_.queueBefore(node.catchKeyword(), {config_.lineBreakBeforeControlFlowKeywords
                                                ? lineBreak(BreakKind::same(), NewlineBehavior::soft())
                                                : space()});
  syntax::CatchItemList items = node.catchItems();
  if (items.size() == 1) {
    writer_.queueBefore(items[0]->firstPresentToken(), {space()});
  } else {
    for (std::uint32_t index = 0; index < items.size(); ++index) {
      writer_.queueBefore(items[index]->firstToken(),
                          {lineBreak(BreakKind::open(OpenBreakKind::continuation))});
      writer_.queueAfter(items[index]->lastToken(), {lineBreak(BreakKind::close(false), 0)});
    }
  }
  layoutCodeBlock(node.body());
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::DeferStmt node) {
  layoutCodeBlock(node.body());
  return visitChildren;
}

// ---- Keyword statements -----------------------------------------------------------------------------------

syntax::VisitAction StatementLayout::visit(syntax::ReturnStmt node) {
  syntax::Node* expression = node.expression();
  if (!expression) return visitChildren;
  if (mustFollowReturnOnItsLine(expression->firstPresentToken())) {
    writer_.queueAfter(node.returnKeyword(), {space()});
  } else if (expressions_.leftmostMultilineString(expression)) {
    // The string's lines are indented under `return`.
    writer_.queueBefore(expression->firstToken(), {lineBreak(BreakKind::open())});
    writer_.queueAfter(expression->lastToken(), {lineBreak(BreakKind::close(false))});
  } else {
    writer_.queueBefore(expression->firstPresentToken(), {lineBreak()});
  }
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::ThrowStmt node) {
  writer_.queueBefore(node.expression()->firstPresentToken(), {lineBreak()});
  return visitChildren;
}

// The operands below must stay on their keyword's line: on the next line they would read as a statement of
// their own.

syntax::VisitAction StatementLayout::visit(syntax::ThenStmt node) {
  writer_.queueAfter(node.thenKeyword(), {space()});
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::BreakStmt node) {
  writer_.queueBefore(node.label(), {space()});
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::ContinueStmt node) {
  writer_.queueBefore(node.label(), {space()});
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::YieldStmt node) {
  writer_.queueAfter(node.yieldKeyword(), {space()});
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::DiscardStmt node) {
  writer_.queueAfter(node.discardKeyword(), {space()});
  return visitChildren;
}

syntax::VisitAction StatementLayout::visit(syntax::LabeledStmt node) {
  writer_.queueAfter(node.colon(), {space()});
  return visitChildren;
}

}  // namespace tresslo
