// Variables and their bindings, enum cases, type aliases, associated types and modifiers.

#include "prettyprint/VariableLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using namespace layout;

// Attributes are laid out through the signatures family first. With several bindings, as in `var a
// = 1, b = 2`, the bindings form one indented block opened after the keyword, and each binding is
// its own group that may start a new line after the comma before it.
syntax::VisitAction VariableLayout::visit(syntax::VariableDecl node) {
  signatures_.layoutAttributes(node.attributes(), false, config_.lineBreakBetweenDeclarationAttributes);
  syntax::PatternBindingList bindings = node.bindings();
  if (bindings.size() <= 1) {
    // No break between the keyword and the name.
    writer_.queueAfter(node.bindingSpecifier(), {space()});
    return visitChildren;
  }
  // The open break indents every binding that wraps, and the close break queued after the
  // declaration's last token ends that indentation.
  writer_.queueAfter(node.bindingSpecifier(), {lineBreak(BreakKind::open())});
  for (syntax::Node* binding : bindings->children()) {
    writer_.queueBefore(binding->firstPresentToken(), {open()});
    // A same break after each comma keeps wrapped bindings aligned with one another.
    writer_.queueAfter(syntax::PatternBinding(binding).trailingComma(), {lineBreak(BreakKind::same())});
    writer_.queueAfter(binding->lastPresentToken(), {close()});
  }
  writer_.queueAfter(node->lastPresentToken(), {lineBreak(BreakKind::close(), 0)});
  return visitChildren;
}

// The expression family decides how the value stacks. With a stacking, the indentation opened
// after `=` ends after the last token of its unindenting node, and with shouldGroup that span is
// also one group. Without a stacking, a plain break follows `=`.
void VariableLayout::layoutInitializerValue(syntax::InitializerClause initializer) {
  syntax::Node* value = initializer.value();
  if (auto stacking = expressions_.rhsStacking(nullptr, value)) {
    if (stacking->shouldGroup) {
      writer_.queueAfter(initializer.equal(), {lineBreak(BreakKind::open(stacking->openBreakKind)), open()});
      writer_.queueAfter(stacking->unindentingNode->lastPresentToken(),
                         {lineBreak(BreakKind::close(false), 0), close()});
    } else {
      writer_.queueAfter(initializer.equal(), {lineBreak(BreakKind::open(stacking->openBreakKind))});
      writer_.queueAfter(stacking->unindentingNode->lastPresentToken(),
                         {lineBreak(BreakKind::close(false), 0)});
    }
  } else {
    writer_.queueAfter(initializer.equal(), {lineBreak()});
  }
}

// An annotated binding opens a continuation after its colon. The continuation closes at the last
// point reached: the annotation, then the initializer if any, then the trailing comma when there
// is no accessor block. In `let a: Int = 1, b = 2` the first binding closes after `,`.
syntax::VisitAction VariableLayout::visit(syntax::PatternBinding node) {
  syntax::Token* closePoint = nullptr;
  bool closesContinuation = false;
  if (auto annotation = node.typeAnnotation(); annotation && annotation.type()->firstPresentToken()) {
    writer_.queueAfter(annotation.colon(), {lineBreak(BreakKind::open(OpenBreakKind::continuation),
                                                      NewlineBehavior::elective(true))});
    closesContinuation = true;
    closePoint = annotation->lastPresentToken();
  }
  if (auto initializer = node.initializer()) {
    layoutInitializerValue(initializer);
    closePoint = initializer->lastPresentToken();
    syntax::Node* value = initializer.value();
    // A compound value is wrapped in one group, but values whose leftmost part is a multiline
    // string are left ungrouped.
    if (expressions_.isCompoundExpression(value) && !expressions_.leftmostMultilineString(value)) {
      writer_.queueBefore(value->firstPresentToken(), {open()});
      writer_.queueAfter(value->lastPresentToken(), {close()});
    }
  }
  if (!node.accessorBlock()) {
    if (syntax::Token* comma = node.trailingComma()) {
      closePoint = comma;
      context_.closingDelimiterTokens.insert(comma);
    }
  }
  // Closing only when the annotation opened a continuation keeps open and close breaks paired; an
  // annotation whose type has no present token opens nothing.
  if (closesContinuation && closePoint) writer_.queueAfter(closePoint, {lineBreak(BreakKind::close(), 0)});
  return visitChildren;
}

syntax::VisitAction VariableLayout::visit(syntax::InitializerClause node) {
  writer_.queueBefore(node.equal(), {space()});
  // Bindings, optional binding conditions and raw values of enum cases place their own break after `=`.
  syntax::Node* owner = node->parent();
  bool ownerPlacesBreak = syntax::viewOf<syntax::PatternBinding>(owner) ||
                          syntax::viewOf<syntax::OptionalBindingCondition>(owner) ||
                          syntax::viewOf<syntax::EnumCaseElement>(owner);
  // For a listed owner, a break here would be a second one after the same `=`.
  if (!ownerPlacesBreak) writer_.queueAfter(node.equal(), {lineBreak()});
  return visitChildren;
}

// The whole case declaration is one group, with a break allowed right after `case`.
syntax::VisitAction VariableLayout::visit(syntax::EnumCaseDecl node) {
  writer_.queueBefore(node->firstPresentToken(), {open()});
  signatures_.layoutAttributes(node.attributes(), false, config_.lineBreakBetweenDeclarationAttributes);
  writer_.queueAfter(node.caseKeyword(), {lineBreak()});
  writer_.queueAfter(node->lastPresentToken(), {close()});
  return visitChildren;
}

// Each element may break after its comma, and a raw value such as `= 1` takes the same stacking as
// a binding's initializer.
syntax::VisitAction VariableLayout::visit(syntax::EnumCaseElement node) {
  writer_.queueAfter(node.trailingComma(), {lineBreak()});
  signatures_.layoutParameterClause(node.parameterClause(), false);
  if (auto rawValue = node.rawValue()) layoutInitializerValue(rawValue);
  return visitChildren;
}

syntax::VisitAction VariableLayout::visit(syntax::EnumCaseParameterList node) {
  context_.markCommaRegion(node, false);
  return visitChildren;
}

syntax::VisitAction VariableLayout::visit(syntax::EnumCaseParameter node) {
  signatures_.layoutParameter(node, node.secondName(), node.colon(), node.trailingComma());
  return visitChildren;
}

// The `where` clause, when present, is laid out up to the declaration's last token.
void VariableLayout::layoutTypeAliasLikeDecl(syntax::Node* decl, syntax::Node* attributes,
                                             syntax::Token* keyword, syntax::GenericWhereClause whereClause) {
  signatures_.layoutAttributes(attributes, false, config_.lineBreakBetweenDeclarationAttributes);
  writer_.queueAfter(keyword, {lineBreak()});
  if (whereClause) signatures_.layoutDeclWhereClause(whereClause, decl->lastPresentToken());
}

syntax::VisitAction VariableLayout::visit(syntax::TypeAliasDecl node) {
  layoutTypeAliasLikeDecl(node, node.attributes(), node.typealiasKeyword(), node.genericWhereClause());
  return visitChildren;
}

syntax::VisitAction VariableLayout::visit(syntax::AssociatedTypeDecl node) {
  layoutTypeAliasLikeDecl(node, node.attributes(), node.associatedtypeKeyword(), node.genericWhereClause());
  return visitChildren;
}

// Unlike InitializerClause, this queues the break after `=` whatever the owner.
syntax::VisitAction VariableLayout::visit(syntax::TypeInitializerClause node) {
  writer_.queueBefore(node.equal(), {space()});
  writer_.queueAfter(node.equal(), {lineBreak()});
  return visitChildren;
}

syntax::VisitAction VariableLayout::visit(syntax::DeclModifier node) {
  // `async let` keeps its keywords on one line.
  bool isAsync = node.name()->tokenText() == "async";
  // Every other modifier, such as `public` or `static`, may break from what follows it.
  writer_.queueAfter(node->lastPresentToken(), {isAsync ? space() : lineBreak()});
  return visitChildren;
}

}  // namespace tresslo
