// Attributes and the argument forms the grammar gives them.

#include "prettyprint/LayoutTokenShorthand.h"
#include "prettyprint/TokenStreamCreator.h"

namespace tresslo {

using namespace layout;

namespace {

// This is true only for a string literal whose opening quote is the multiline kind; for any other
// node the view test fails and the result is false.
bool isMultilineString(syntax::Node* node) {
  auto literal = syntax::viewOf<syntax::StringLiteralExpr>(node);
  return literal && literal.openingQuote()->tokenKind() == syntax::TokenKind::multilineStringQuote;
}

}  // namespace

// The whole attribute is one group. There are three cases for the arguments: a labeled-expression
// list is laid out like call arguments; any other argument form is wrapped in zero-width open and
// close breaks inside the parentheses; with no arguments, only the outer group is added.
syntax::VisitAction TokenStreamCreator::visit(syntax::Attribute node) {
  queueBefore(node->firstPresentToken(), {open()});
  if (auto arguments = syntax::viewOf<syntax::LabeledExprList>(node.arguments())) {
    layoutCallArguments(arguments, node.leftParen(), node.rightParen(), false);
  } else if (node.arguments()) {
    // A break size of 0 means that when the line does not break, no space appears after `(` or
    // before `)`.
    queueAfter(node.leftParen(), {lineBreak(BreakKind::open(), 0), openArgumentsGroup()});
    queueBefore(node.rightParen(), {lineBreak(BreakKind::close(), 0), close()});
  }
  queueAfter(node->lastPresentToken(), {close()});
  return visitChildren;
}

// Each availability argument after the first is preceded by a same-kind break.
syntax::VisitAction TokenStreamCreator::visit(syntax::AvailabilityArgumentList node) {
  queueBetweenElements(node, {lineBreak(BreakKind::same())});
  return visitChildren;
}

// The label, colon and value form one group. A multiline string value gets an open break after the
// colon and a non-forced close break after the string. Any other value gets a continuation break
// that a newline in the source does not force.
syntax::VisitAction TokenStreamCreator::visit(syntax::AvailabilityLabeledArgument node) {
  queueBefore(node.label(), {open()});
  syntax::Node* value = node.value();
  if (isMultilineString(value)) {
    queueAfter(node.colon(), {lineBreak(BreakKind::open(), NewlineBehavior::elective(true))});
    queueAfter(value->lastPresentToken(), {lineBreak(BreakKind::close(false), 0), close()});
  } else {
    queueAfter(node.colon(), {lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
    queueAfter(value->lastPresentToken(), {close()});
  }
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::PlatformVersion node) {
  queueBefore(node->firstPresentToken(), {open()});
  // The platform and version are separated by a break only when a version is present; a bare
  // platform is left alone.
  if (node.version()) queueAfter(node.platform(), {lineBreak()});
  queueAfter(node->lastPresentToken(), {close()});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::PlatformVersionItemList node) {
  queueBetweenElements(node, {lineBreak(BreakKind::same())});
  return visitChildren;
}

// The platform list is placed between an open break and a zero-width close break, and is wrapped
// in an arguments group.
syntax::VisitAction TokenStreamCreator::visit(syntax::BackDeployedAttributeArguments node) {
  syntax::Node* platforms = node.platforms();
  queueBefore(platforms->firstPresentToken(), {lineBreak(BreakKind::open()), openArgumentsGroup()});
  queueAfter(platforms->lastPresentToken(), {lineBreak(BreakKind::close(), 0), close()});
  return visitChildren;
}

// Same-kind breaks follow both the colon and the comma, so the arguments break as a unit.
syntax::VisitAction TokenStreamCreator::visit(syntax::OriginallyDefinedInAttributeArguments node) {
  queueAfter(node.colon(), {lineBreak(BreakKind::same())});
  queueAfter(node.comma(), {lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::DocumentationAttributeArgument node) {
  queueAfter(node.colon(), {lineBreak(BreakKind::same())});
  queueAfter(node.trailingComma(), {lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::ObjCSelectorPieceList node) {
  queueBetweenElements(node, {lineBreak(BreakKind::same(), 0)});
  return visitChildren;
}

// The commas after the kind specifier and after the arguments are each followed by a same-kind
// break.
syntax::VisitAction TokenStreamCreator::visit(syntax::DifferentiableAttributeArguments node) {
  queueAfter(node.kindSpecifierComma(), {lineBreak(BreakKind::same())});
  queueAfter(node.argumentsComma(), {lineBreak(BreakKind::same())});
  if (auto whereClause = node.genericWhereClause()) {
    // The commas above already end their lines; anything else before `where` needs a break of its own.
    syntax::Token* previous = whereClause->firstPresentToken()->previousToken(true);
    // A preceding comma already carries its own break, and a preceding `(` needs none, so a break
    // is added only after any other token.
    if (previous && previous->tokenKind() != syntax::TokenKind::comma &&
        previous->tokenKind() != syntax::TokenKind::leftParen)
      queueBefore(whereClause->firstPresentToken(), {lineBreak(BreakKind::same())});
    // The group opens after the optional break, so the break stays outside the `where` group.
    queueBefore(whereClause->firstPresentToken(), {open()});
    queueAfter(whereClause->lastPresentToken(), {close()});
  }
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::DifferentiabilityArguments node) {
  // The parentheses get zero-width open and close breaks around a group, so the group breaks
  // without adding padding.
  queueAfter(node.leftParen(), {lineBreak(BreakKind::open(), 0), open()});
  queueBefore(node.rightParen(), {lineBreak(BreakKind::close(), 0), close()});
  // Each argument's trailing comma is followed by a same-kind break.
  for (syntax::Node* argument : node.arguments()->children())
    queueAfter(syntax::DifferentiabilityArgument(argument).trailingComma(), {lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::DifferentiabilityWithRespectToArgument node) {
  queueAfter(node.colon(), {lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::DerivativeAttributeArguments node) {
  // The group runs from `of` through the comma when there is one, or otherwise through the
  // original declaration name, so a comma stays on the line of the name.
  queueBefore(node.ofLabel(), {open()});
  queueAfter(node.colon(), {lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
  queueAfter(node.comma() ? node.comma() : node.originalDeclName()->lastPresentToken(), {close()});
  if (auto withRespectTo = node.arguments()) {
    // The with-respect-to arguments form their own group, which starts on a same-kind break.
    queueBefore(withRespectTo->firstPresentToken(), {lineBreak(BreakKind::same()), open()});
    queueAfter(withRespectTo->lastPresentToken(), {close()});
  }
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::SpecializeAttributeArgumentList node) {
  // Each argument after the first is preceded by a same-kind break.
  queueBetweenElements(node, {lineBreak(BreakKind::same())});
  // As in `@differentiable`, the `where` clause is one group.
  for (syntax::Node* argument : node->children()) {
    // Only generic `where` clause arguments are grouped; the other arguments keep only the breaks
    // between them.
    if (!syntax::viewOf<syntax::GenericWhereClause>(argument)) continue;
    queueBefore(argument->firstPresentToken(), {open()});
    queueAfter(argument->lastPresentToken(), {close()});
  }
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::LabeledSpecializeArgument node) {
  // The label, colon and value form one group, with a continuation break after the colon that a
  // newline in the source does not force.
  queueBefore(node.label(), {open()});
  queueAfter(node.colon(), {lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
  queueAfter(node.value()->lastPresentToken(), {close()});
  return visitChildren;
}

// `#sourceLocation(file: "…", line: n)` is a directive: it stays on one line.
syntax::VisitAction TokenStreamCreator::visit(syntax::PoundSourceLocationArguments node) {
  // Only spaces are queued here, so the printer finds no break point inside these arguments.
  queueAfter(node.fileColon(), {space()});
  queueAfter(node.comma(), {space()});
  queueAfter(node.lineColon(), {space()});
  return visitChildren;
}

}  // namespace tresslo
