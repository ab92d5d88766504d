// Layout of control flow: conditions, if/guard/while/repeat/for, do/catch, the keyword statements and the
// patterns they bind.

#include "prettyprint/TokenStreamStatementsShorthand.h"
#include "prettyprint/TokenStreamCreator.h"

namespace tresslo {

using namespace statement_layout;

namespace {

// Whether a line comment sits between `token` and the token before it.
bool lineCommentPrecedes(syntax::Token* token) {
  if (!token) return false;
  // Only line comments count: any token placed after one on the same line would become part of the
  // comment, so callers must put a break there instead of a space.
  auto hasLineComment = [](syntax::Trivia trivia) {
    for (syntax::TriviaPiece piece : trivia)
      if (piece.kind == syntax::TriviaKind::lineComment) return true;
    return false;
  };
  // The comment can be trailing trivia of the previous token or leading trivia of this one, so
  // both places are checked.
  syntax::Token* previous = token->previousToken(true);
  return (previous && hasLineComment(previous->trailingTrivia())) || hasLineComment(token->leadingTrivia());
}

}  // namespace

void TokenStreamCreator::layoutCodeBlock(syntax::CodeBlock block, bool resetBeforeLeftBrace) {
  if (!block) return;
  // layoutBraces is told whether the block has no statements; a null block queues nothing at all.
  layoutBraces(block.leftBrace(), block.rightBrace(), block.statements().empty(), resetBeforeLeftBrace);
}

void TokenStreamCreator::layoutContinuedTypeAnnotation(syntax::TypeAnnotation annotation) {
  if (!annotation) return;
  // The continuation scope opens after the colon, so a type that does not fit moves to an indented
  // line. The scope is closed with an unforced close after the annotation's last token, so closing
  // it adds no line break.
  queueAfter(annotation.colon(), {BreakToken{BreakKind::open(OpenBreakKind::continuation), 1,
                                             NewlineBehavior::elective(true)}});
  queueAfter(annotation->lastPresentToken(), {kUnforcedCloseBreak});
}

void TokenStreamCreator::layoutBindingInitializer(syntax::InitializerClause initializer) {
  if (!initializer) return;
  syntax::Token* equal = initializer.equal();
  // With no stacking decision, the value after `=` simply gets a continuation break after the
  // equal sign.
  auto decision = rhsStacking(nullptr, initializer.value());
  if (!decision) {
    queueAfter(equal, {kBreak});
    return;
  }
  // The scope opened after `=` ends after the decision's unindenting node rather than at the end
  // of the value. shouldGroup adds a group around the same span.
  Token openBreak = BreakToken{BreakKind::open(decision->openBreakKind)};
  syntax::Token* unindentingEnd = decision->unindentingNode->lastPresentToken();
  if (decision->shouldGroup) {
    queueAfter(equal, {openBreak, kOpen});
    queueAfter(unindentingEnd, {kUnforcedCloseBreak, kClose});
  } else {
    queueAfter(equal, {openBreak});
    queueAfter(unindentingEnd, {kUnforcedCloseBreak});
  }
}

// ---- Conditions -------------------------------------------------------------------------------------------

// Each condition is a group; conditions after the first open a continuation scope of their own, so lines
// continuing inside a condition stack on the continuation between conditions.
syntax::VisitAction TokenStreamCreator::visit(syntax::ConditionElementList node) {
  // For `if a, b, c`, each condition is wrapped in a group. The commas after a and b close their
  // group and add a same-level break. b and c also get a zero-size continuation open before them
  // and an unforced close after them.
  for (std::uint32_t index = 0; index < node.size(); ++index) {
    syntax::ConditionElement element = node[index];
    syntax::Token* first = element->firstPresentToken();
    syntax::Token* last = element->lastPresentToken();
    queueBefore(first, {kOpen});
    if (syntax::Token* comma = element.trailingComma()) {
      queueAfter(comma, {kClose, kSameBreak});
      closingDelimiterTokens_.insert(comma);
    } else {
      queueAfter(last, {kClose});
    }
    // The first condition gets no scope of its own; only the conditions after it are
    // continuations.
    if (index > 0) {
      queueBefore(first, {BreakToken{BreakKind::open(OpenBreakKind::continuation), 0}});
      queueAfter(last, {kUnforcedCloseBreak});
    }
  }
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::OptionalBindingCondition node) {
  // The break after the binding specifier lets the name wrap. The annotation and initializer
  // helpers each return without queuing anything when their part is absent.
  queueAfter(node.bindingSpecifier(), {kBreak});
  layoutContinuedTypeAnnotation(node.typeAnnotation());
  layoutBindingInitializer(node.initializer());
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::MatchingPatternCondition node) {
  // The whole `case pattern = value` condition is one group, with a continuation break after
  // `case`.
  queueBefore(node->firstPresentToken(), {kOpen});
  queueAfter(node.caseKeyword(), {kBreak});
  queueAfter(node->lastPresentToken(), {kClose});
  return visitChildren;
}

// ---- Branches and loops -----------------------------------------------------------------------------------

syntax::VisitAction TokenStreamCreator::visit(syntax::IfExpr node) {
  queueAfter(node.ifKeyword(), {kSpace});
  // One group around the conditions, so a multi-line if does not force breaks inside them.
  queueBefore(node.conditions()->firstPresentToken(), {kOpen});
  queueAfter(node.conditions()->lastPresentToken(), {kClose});
  layoutCodeBlock(node.body());

  syntax::Token* elseKeyword = node.elseKeyword();
  if (!elseKeyword) return visitChildren;
  // With lineBreakBeforeControlFlowKeywords, `else` gets a soft same-level break and starts its
  // own line. Otherwise it stays on the brace's line with a space, unless a line comment precedes
  // it and a break must take the space's place.
  if (config_.lineBreakBeforeControlFlowKeywords) {
    queueBefore(elseKeyword, {kSameSoftBreak});
  } else {
    queueBefore(elseKeyword, {lineCommentPrecedes(elseKeyword) ? kSameBreak : kSpace});
  }
  syntax::Node* elseBody = node.elseBody();
  // The same line-comment rule applies to the token after `else`. `else if` gets a space. An
  // `else` block gets its brace layout from layoutCodeBlock, which returns early when the else
  // body is not a code block.
  if (lineCommentPrecedes(elseKeyword->nextToken(true))) {
    queueAfter(elseKeyword, {kSameBreak});
  } else if (syntax::IfExpr::matches(elseBody)) {
    queueAfter(elseKeyword, {kSpace});
  }
  layoutCodeBlock(syntax::viewOf<syntax::CodeBlock>(elseBody));
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::GuardStmt node) {
  queueAfter(node.guardKeyword(), {kSpace});
  // The reset before `else` starts a group that closes before the body's left brace, so `else {`
  // is laid out together. The body therefore passes false to skip its own reset before that brace.
  queueBefore(node.elseKeyword(), {BreakToken{BreakKind::reset()}, kOpen});
  queueAfter(node.elseKeyword(), {kSpace});
  if (syntax::CodeBlock body = node.body()) queueBefore(body.leftBrace(), {kClose});
  layoutCodeBlock(node.body(), false);
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::WhileStmt node) {
  queueAfter(node.whileKeyword(), {kSpace});
  layoutCodeBlock(node.body());
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::RepeatStmt node) {
  syntax::CodeBlock body = node.body();
  layoutCodeBlock(body);
  // With the option set, `while` starts a new line after `}`, and the group covers only `while`
  // and the condition.
  if (config_.lineBreakBeforeControlFlowKeywords) {
    queueBefore(node.whileKeyword(), {kSameBreak, kOpen});
  } else {
    // The closing brace, `while` and the condition form one group: a long condition moves to lines of its
    // own rather than separating `} while`.
    queueBefore(node.whileKeyword(), {kSpace});
    queueBefore(body.rightBrace(), {kOpen});
  }
  // The group closes after the condition in both cases.
  queueAfter(node.condition()->lastPresentToken(), {kClose});
  queueAfter(node.whileKeyword(), {kSpace});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::ForStmt node) {
  syntax::Token* tryKeyword = node.tryKeyword();
  // With `await`, breaks follow `for` and `await`, so `for try await case x in` can wrap between
  // these keywords. Without `await`, only spaces are queued.
  if (syntax::Token* awaitKeyword = node.awaitKeyword()) {
    queueAfter(node.forKeyword(), {kBreak});
    if (tryKeyword) {
      // `try await` stays together.
      queueBefore(tryKeyword, {kOpen});
      queueAfter(tryKeyword, {kBreak});
      queueAfter(awaitKeyword, {kClose, kBreak});
    } else {
      queueAfter(awaitKeyword, {kBreak});
    }
  } else {
    queueAfter(node.forKeyword(), {kSpace});
    queueAfter(tryKeyword, {kSpace});
  }
  queueAfter(node.caseKeyword(), {kSpace});
  // The break before `in` and the space after it mean that on wrapping `in` starts the
  // continuation line together with the sequence.
  queueBefore(node.inKeyword(), {kBreak});
  queueAfter(node.inKeyword(), {kSpace});
  layoutContinuedTypeAnnotation(node.typeAnnotation());
  layoutCodeBlock(node.body());
  return visitChildren;
}

// `where` of for-in loops, switch case items and catch items.
syntax::VisitAction TokenStreamCreator::visit(syntax::WhereClause node) {
  syntax::Token* whereKeyword = node.whereKeyword();
  auto catchItem = syntax::viewOf<syntax::CatchItem>(node->parent());
  if (catchItem && !catchItem.pattern()) {
    // `catch where …`: the catch clause already separates the keywords.
    queueBefore(whereKeyword, {kOpen});
  } else {
    // A `where` in a catch item that has a pattern gets a continuation break unless the option is
    // set. A `where` in a for-in loop or switch item, or in a catch item under the option, gets a
    // same-level break.
    bool continues = catchItem && !config_.lineBreakBeforeControlFlowKeywords;
    queueBefore(whereKeyword, {continues ? kBreak : kSameBreak, kOpen});
  }
  // The break after `where` and the group around the clause let the condition wrap away from its
  // keyword.
  queueAfter(whereKeyword, {kBreak});
  queueAfter(node->lastPresentToken(), {kClose});
  return visitChildren;
}

// ---- do / catch, defer --------------------------------------------------------------------------------------

syntax::VisitAction TokenStreamCreator::visit(syntax::DoStmt node) {
  // A same-level break after `do` is queued only when a throws clause follows it.
  if (node.throwsClause()) queueAfter(node.doKeyword(), {kSameBreak});
  layoutCodeBlock(node.body());
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::DoExpr node) {
  layoutCodeBlock(node.body());
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::CatchClause node) {
  // `catch` follows the closing brace: it gets a soft break onto its own line under the option,
  // and a space otherwise.
  queueBefore(node.catchKeyword(), {config_.lineBreakBeforeControlFlowKeywords ? kSameSoftBreak : kSpace});
  syntax::CatchItemList items = node.catchItems();
  // A single item follows `catch` after a space. With several items, each is its own continuation
  // scope with an unforced close, and no space is queued before the first one.
  if (items.size() == 1) {
    queueBefore(items[0]->firstPresentToken(), {kSpace});
  } else {
    for (std::uint32_t index = 0; index < items.size(); ++index) {
      queueBefore(items[index]->firstPresentToken(), {BreakToken{BreakKind::open(OpenBreakKind::continuation)}});
      queueAfter(items[index]->lastPresentToken(), {kUnforcedCloseBreak});
    }
  }
  layoutCodeBlock(node.body());
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::DeferStmt node) {
  layoutCodeBlock(node.body());
  return visitChildren;
}

// ---- Keyword statements -----------------------------------------------------------------------------------

syntax::VisitAction TokenStreamCreator::visit(syntax::ReturnStmt node) {
  syntax::Node* expression = node.expression();
  // A bare `return` queues nothing.
  if (!expression) return visitChildren;
  if (leftmostMultilineString(expression)) {
    // The string's lines are indented under `return`.
    queueBefore(expression->firstPresentToken(), {BreakToken{BreakKind::open()}});
    queueAfter(expression->lastPresentToken(), {BreakToken{BreakKind::close(false)}});
  } else {
    queueBefore(expression->firstPresentToken(), {kBreak});
  }
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::ThrowStmt node) {
  queueBefore(node.expression()->firstPresentToken(), {kBreak});
  return visitChildren;
}

// The operands below must stay on their keyword's line: on the next line they would read as a statement of
// their own.

syntax::VisitAction TokenStreamCreator::visit(syntax::ThenStmt node) {
  queueAfter(node.thenKeyword(), {kSpace});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::BreakStmt node) {
  // The space keeps the label on the keyword's line.
  queueBefore(node.label(), {kSpace});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::ContinueStmt node) {
  queueBefore(node.label(), {kSpace});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::YieldStmt node) {
  queueAfter(node.yieldKeyword(), {kSpace});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::DiscardStmt node) {
  queueAfter(node.discardKeyword(), {kSpace});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::LabeledStmt node) {
  queueAfter(node.colon(), {kSpace});
  return visitChildren;
}

// ---- Patterns ---------------------------------------------------------------------------------------------

syntax::VisitAction TokenStreamCreator::visit(syntax::ValueBindingPattern node) {
  // The break after the binding specifier lets the bound pattern wrap to a continuation line.
  queueAfter(node.bindingSpecifier(), {kBreak});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::IsTypePattern node) {
  // The space keeps the type on the same line as `is`.
  queueAfter(node.isKeyword(), {kSpace});
  return visitChildren;
}

}  // namespace tresslo
