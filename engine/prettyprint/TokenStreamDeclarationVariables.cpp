// Variables and their bindings, enum cases, type aliases, associated types and modifiers.

#include "prettyprint/LayoutTokenShorthand.h"
#include "prettyprint/TokenStreamCreator.h"

namespace tresslo {

using namespace layout;

// With several bindings, as in `let a = 1, b = 2`, an open break after the keyword indents the
// bindings. Each binding is its own group, with a same-kind break after its comma, and a
// zero-width close break after the declaration ends the indentation. This branch is skipped for
// zero or one binding.
syntax::VisitAction TokenStreamCreator::visit(syntax::VariableDecl node) {
  // Attributes are laid out before the binding branch is chosen, so both branches get them.
  layoutAttributes(node.attributes(), false, config_.lineBreakBetweenDeclarationAttributes);
  syntax::PatternBindingList bindings = node.bindings();
  if (bindings.size() <= 1) {
    // No break between the keyword and the name.
    queueAfter(node.bindingSpecifier(), {space()});
    return visitChildren;
  }
  queueAfter(node.bindingSpecifier(), {lineBreak(BreakKind::open())});
  for (syntax::Node* binding : bindings->children()) {
    queueBefore(binding->firstPresentToken(), {open()});
    queueAfter(syntax::PatternBinding(binding).trailingComma(), {lineBreak(BreakKind::same())});
    queueAfter(binding->lastPresentToken(), {close()});
  }
  // This close break matches the open break queued after the binding keyword.
  queueAfter(node->lastPresentToken(), {lineBreak(BreakKind::close(), 0)});
  return visitChildren;
}

// When rhsStacking gives a layout, an open break of its kind follows `=`. That break is closed
// without forcing after the last token of the unindenting node, and when shouldGroup is set the
// pair also encloses a group. When rhsStacking gives no layout, a plain continuation break follows
// `=`.
void TokenStreamCreator::layoutInitializerValue(syntax::InitializerClause initializer) {
  syntax::Node* value = initializer.value();
  if (auto stacking = rhsStacking(nullptr, value)) {
    if (stacking->shouldGroup) {
      queueAfter(initializer.equal(), {lineBreak(BreakKind::open(stacking->openBreakKind)), open()});
      queueAfter(stacking->unindentingNode->lastPresentToken(),
                 {lineBreak(BreakKind::close(false), 0), close()});
    } else {
      queueAfter(initializer.equal(), {lineBreak(BreakKind::open(stacking->openBreakKind))});
      queueAfter(stacking->unindentingNode->lastPresentToken(), {lineBreak(BreakKind::close(false), 0)});
    }
  } else {
    queueAfter(initializer.equal(), {lineBreak()});
  }
}

syntax::VisitAction TokenStreamCreator::visit(syntax::PatternBinding node) {
  // Later parts override earlier ones: the type annotation's end, then the initializer's end, then
  // a trailing comma when there is no accessor block. For example, with `x: Int = 1,` the
  // continuation opened after `:` closes after the comma.
  syntax::Token* closePoint = nullptr;
  bool closesContinuation = false;
  // The annotation counts only if its type has a present token; otherwise no continuation is
  // opened and no close break is queued.
  if (auto annotation = node.typeAnnotation(); annotation && annotation.type()->firstPresentToken()) {
    queueAfter(annotation.colon(),
               {lineBreak(BreakKind::open(OpenBreakKind::continuation), NewlineBehavior::elective(true))});
    closesContinuation = true;
    closePoint = annotation->lastPresentToken();
  }
  if (auto initializer = node.initializer()) {
    layoutInitializerValue(initializer);
    closePoint = initializer->lastPresentToken();
    syntax::Node* value = initializer.value();
    // A compound value is grouped unless a multiline string leads it.
    if (isCompoundExpression(value) && !leftmostMultilineString(value)) {
      queueBefore(value->firstPresentToken(), {open()});
      queueAfter(value->lastPresentToken(), {close()});
    }
  }
  if (!node.accessorBlock()) {
    if (syntax::Token* comma = node.trailingComma()) {
      closePoint = comma;
      closingDelimiterTokens_.insert(comma);
    }
  }
  // The close break is queued only when the annotation opened a continuation, which keeps the open
  // and close breaks balanced.
  if (closesContinuation && closePoint) queueAfter(closePoint, {lineBreak(BreakKind::close(), 0)});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::InitializerClause node) {
  // A space always comes before `=`, but the break after it depends on the owner.
  queueBefore(node.equal(), {space()});
  // Bindings, optional binding conditions and raw values of enum cases place their own break after `=`.
  syntax::Node* owner = node->parent();
  bool ownerPlacesBreak = syntax::viewOf<syntax::PatternBinding>(owner) ||
                          syntax::viewOf<syntax::OptionalBindingCondition>(owner) ||
                          syntax::viewOf<syntax::EnumCaseElement>(owner);
  // Any other owner gets a plain continuation break after `=`.
  if (!ownerPlacesBreak) queueAfter(node.equal(), {lineBreak()});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::EnumCaseDecl node) {
  // The case declaration is one group, with a continuation break after `case` so that its elements
  // can wrap.
  queueBefore(node->firstPresentToken(), {open()});
  layoutAttributes(node.attributes(), false, config_.lineBreakBetweenDeclarationAttributes);
  queueAfter(node.caseKeyword(), {lineBreak()});
  queueAfter(node->lastPresentToken(), {close()});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::EnumCaseElement node) {
  // Each element's comma is followed by a continuation break. A raw value uses the same `=` layout
  // as a variable's initializer.
  queueAfter(node.trailingComma(), {lineBreak()});
  layoutParameterClause(node.parameterClause(), false);
  if (auto rawValue = node.rawValue()) layoutInitializerValue(rawValue);
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::EnumCaseParameterList node) {
  markCommaRegion(node, false);
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::EnumCaseParameter node) {
  layoutParameter(node, node.secondName(), node.colon(), node.trailingComma());
  return visitChildren;
}

void TokenStreamCreator::layoutTypeAliasLikeDecl(syntax::Node* decl, syntax::Node* attributes,
                                                 syntax::Token* keyword,
                                                 syntax::GenericWhereClause whereClause) {
  // Type aliases and associated types share this layout: attributes, a break after the keyword,
  // and a `where` clause laid out up to the declaration's last token.
  layoutAttributes(attributes, false, config_.lineBreakBetweenDeclarationAttributes);
  queueAfter(keyword, {lineBreak()});
  if (whereClause) layoutDeclWhereClause(whereClause, decl->lastPresentToken());
}

syntax::VisitAction TokenStreamCreator::visit(syntax::TypeAliasDecl node) {
  layoutTypeAliasLikeDecl(node, node.attributes(), node.typealiasKeyword(), node.genericWhereClause());
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::AssociatedTypeDecl node) {
  layoutTypeAliasLikeDecl(node, node.attributes(), node.associatedtypeKeyword(), node.genericWhereClause());
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::TypeInitializerClause node) {
  queueBefore(node.equal(), {space()});
  // Unlike InitializerClause, this always queues the continuation break after `=` itself.
  queueAfter(node.equal(), {lineBreak()});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(syntax::DeclModifier node) {
  // `async let` keeps its keywords on one line.
  bool isAsync = node.name()->tokenText() == "async";
  // Every other modifier is followed by a continuation break, so a line may wrap between
  // modifiers.
  queueAfter(node->lastPresentToken(), {isAsync ? space() : lineBreak()});
  return visitChildren;
}

}  // namespace tresslo
