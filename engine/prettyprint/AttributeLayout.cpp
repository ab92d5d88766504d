// Attributes and the argument forms the grammar gives them.

#include "prettyprint/AttributeLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using namespace layout;

namespace {

// True only for a string literal whose opening quote token is the multiline kind; any other node
// kind gives false.
bool isMultilineString(syntax::Node* node) {
  auto literal = syntax::viewOf<syntax::StringLiteralExpr>(node);
  return literal && literal.openingQuote()->tokenKind() == syntax::TokenKind::multilineStringQuote;
}

}  // namespace

// The attribute is one group, from its first to its last present token. Labeled expression
// arguments go through the shared call-argument layout, with breaking never forced. Any other
// argument form is bracketed by an open break after `(` and a close break before `)`, inside an
// arguments group, so it can move as a whole to its own indented line.
syntax::VisitAction AttributeLayout::visit(syntax::Attribute node) {
  writer_.queueBefore(node->firstPresentToken(), {open()});
  if (auto arguments = syntax::viewOf<syntax::LabeledExprList>(node.arguments())) {
    expressions_.layoutCallArguments(arguments, node.leftParen(), node.rightParen(), false);
  } else if (node.arguments()) {
    writer_.queueAfter(node.leftParen(), {lineBreak(BreakKind::open(), 0), context_.openArgumentsGroup()});
    writer_.queueBefore(node.rightParen(), {lineBreak(BreakKind::close(), 0), close()});
  }
  writer_.queueAfter(node->lastPresentToken(), {close()});
  return visitChildren;
}

// Same breaks between the availability arguments let a long list wrap one argument per line at one
// indent.
syntax::VisitAction AttributeLayout::visit(syntax::AvailabilityArgumentList node) {
  writer_.queueBetweenElements(node, {lineBreak(BreakKind::same())});
  return visitChildren;
}

// Label, colon and value form one group. A multiline string value is bracketed by an open break
// after the colon and a close break after its last token. Other values get a continuation break
// after the colon instead.
syntax::VisitAction AttributeLayout::visit(syntax::AvailabilityLabeledArgument node) {
  writer_.queueBefore(node.label(), {open()});
  syntax::Node* value = node.value();
  if (isMultilineString(value)) {
    writer_.queueAfter(node.colon(), {lineBreak(BreakKind::open(), NewlineBehavior::elective(true))});
    writer_.queueAfter(value->lastPresentToken(), {lineBreak(BreakKind::close(false), 0), close()});
  } else {
    writer_.queueAfter(node.colon(), {lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
    writer_.queueAfter(value->lastPresentToken(), {close()});
  }
  return visitChildren;
}

// The break between platform and version is queued only when a version exists, so a bare platform
// name gets no break.
syntax::VisitAction AttributeLayout::visit(syntax::PlatformVersion node) {
  writer_.queueBefore(node->firstPresentToken(), {open()});
  if (node.version()) writer_.queueAfter(node.platform(), {lineBreak()});
  writer_.queueAfter(node->lastPresentToken(), {close()});
  return visitChildren;
}

syntax::VisitAction AttributeLayout::visit(syntax::PlatformVersionItemList node) {
  writer_.queueBetweenElements(node, {lineBreak(BreakKind::same())});
  return visitChildren;
}

// The platform list sits between an open break that opens an arguments group and a close break, so
// it can drop to its own indented line.
syntax::VisitAction AttributeLayout::visit(syntax::BackDeployedAttributeArguments node) {
  syntax::Node* platforms = node.platforms();
  writer_.queueBefore(platforms->firstPresentToken(),
                      {lineBreak(BreakKind::open()), context_.openArgumentsGroup()});
  writer_.queueAfter(platforms->lastPresentToken(), {lineBreak(BreakKind::close(), 0), close()});
  return visitChildren;
}

syntax::VisitAction AttributeLayout::visit(syntax::OriginallyDefinedInAttributeArguments node) {
  writer_.queueAfter(node.colon(), {lineBreak(BreakKind::same())});
  writer_.queueAfter(node.comma(), {lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction AttributeLayout::visit(syntax::DocumentationAttributeArgument node) {
  writer_.queueAfter(node.colon(), {lineBreak(BreakKind::same())});
  writer_.queueAfter(node.trailingComma(), {lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction AttributeLayout::visit(syntax::ObjCSelectorPieceList node) {
  writer_.queueBetweenElements(node, {lineBreak(BreakKind::same(), 0)});
  return visitChildren;
}

// Same breaks follow the kind-specifier comma and the arguments comma. A `where` clause, when
// present, becomes one group so its requirements wrap together.
syntax::VisitAction AttributeLayout::visit(syntax::DifferentiableAttributeArguments node) {
  writer_.queueAfter(node.kindSpecifierComma(), {lineBreak(BreakKind::same())});
  writer_.queueAfter(node.argumentsComma(), {lineBreak(BreakKind::same())});
  if (auto whereClause = node.genericWhereClause()) {
    // The commas above already end their lines; anything else before `where` needs a break of its own.
    syntax::Token* previous = whereClause->firstPresentToken()->previousToken(true);
    // When `where` directly follows `(` or a comma, no extra break is queued here.
    if (previous && previous->tokenKind() != syntax::TokenKind::comma &&
        previous->tokenKind() != syntax::TokenKind::leftParen)
      writer_.queueBefore(whereClause->firstPresentToken(), {lineBreak(BreakKind::same())});
    writer_.queueBefore(whereClause->firstPresentToken(), {open()});
    writer_.queueAfter(whereClause->lastPresentToken(), {close()});
  }
  return visitChildren;
}

// The list gets an open break and a group after `(` and a close break before `)`. A same break
// follows each argument's trailing comma, so arguments can wrap one per line.
syntax::VisitAction AttributeLayout::visit(syntax::DifferentiabilityArguments node) {
  writer_.queueAfter(node.leftParen(), {lineBreak(BreakKind::open(), 0), open()});
  writer_.queueBefore(node.rightParen(), {lineBreak(BreakKind::close(), 0), close()});
  for (syntax::Node* argument : node.arguments()->children())
    writer_.queueAfter(syntax::DifferentiabilityArgument(argument).trailingComma(),
                       {lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction AttributeLayout::visit(syntax::DifferentiabilityWithRespectToArgument node) {
  writer_.queueAfter(node.colon(), {lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
  return visitChildren;
}

// The first group runs from `of` to the comma, or to the original declaration name's last token
// when there is no comma, so `of:` and the name wrap together. The arguments after it start with a
// same break and form a group of their own.
syntax::VisitAction AttributeLayout::visit(syntax::DerivativeAttributeArguments node) {
  writer_.queueBefore(node.ofLabel(), {open()});
  writer_.queueAfter(node.colon(), {lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
  writer_.queueAfter(node.comma() ? node.comma() : node.originalDeclName()->lastPresentToken(), {close()});
  if (auto withRespectTo = node.arguments()) {
    writer_.queueBefore(withRespectTo->firstPresentToken(), {lineBreak(BreakKind::same()), open()});
    writer_.queueAfter(withRespectTo->lastPresentToken(), {close()});
  }
  return visitChildren;
}

// Same breaks separate all elements; only generic where clause elements are also wrapped in a
// group.
syntax::VisitAction AttributeLayout::visit(syntax::SpecializeAttributeArgumentList node) {
  writer_.queueBetweenElements(node, {lineBreak(BreakKind::same())});
  // As in `@differentiable`, the `where` clause is one group.
  for (syntax::Node* argument : node->children()) {
    if (!syntax::viewOf<syntax::GenericWhereClause>(argument)) continue;
    writer_.queueBefore(argument->firstPresentToken(), {open()});
    writer_.queueAfter(argument->lastPresentToken(), {close()});
  }
  return visitChildren;
}

// Label through value is one group, with a continuation break after the colon.
syntax::VisitAction AttributeLayout::visit(syntax::LabeledSpecializeArgument node) {
  writer_.queueBefore(node.label(), {open()});
  writer_.queueAfter(node.colon(), {lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
  writer_.queueAfter(node.value()->lastPresentToken(), {close()});
  return visitChildren;
}

// `#sourceLocation(file: "…", line: n)` is a directive: it stays on one line.
syntax::VisitAction AttributeLayout::visit(syntax::PoundSourceLocationArguments node) {
  writer_.queueAfter(node.fileColon(), {space()});
  writer_.queueAfter(node.comma(), {space()});
  writer_.queueAfter(node.lineColon(), {space()});
  return visitChildren;
}

}  // namespace tresslo
