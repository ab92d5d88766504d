// Generic parameter, argument and `where` clauses, inheritance clauses, type syntax, and the tuple, value
// binding and `is` patterns.

#include "prettyprint/TypeLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using namespace layout;

// Tuple types, function types and tuple patterns share this layout. The zero-size breaks after `(`
// and before `)` add no spaces inside the parentheses, but let the contents move to indented
// lines. The group opened after the first break holds the contents and the closing break.
void TypeLayout::layoutTupleParentheses(syntax::Token* leftParen, syntax::Token* rightParen) {
  writer_.queueAfter(leftParen, {lineBreak(BreakKind::open(), 0), open()});
  writer_.queueBefore(rightParen, {lineBreak(BreakKind::close(), 0), close()});
}

// ---- Generic clauses --------------------------------------------------------------------------------------

syntax::VisitAction TypeLayout::visit(syntax::GenericParameterClause node) {
  // This uses the same shape as tuple parentheses, but the group comes from
  // context_.openArgumentsGroup(), as in the primary associated type clause.
  writer_.queueAfter(node.leftAngle(), {lineBreak(BreakKind::open(), 0), context_.openArgumentsGroup()});
  writer_.queueBefore(node.rightAngle(), {lineBreak(BreakKind::close(), 0), close()});
  // `<T where T: P>`: the clause's own `where` needs a break before it.
  if (auto whereClause = node.genericWhereClause())
    writer_.queueBefore(whereClause->firstPresentToken(), {lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::GenericParameterList node) {
  // The list is registered with context_ before its parameters are visited.
  context_.markCommaRegion(node, false);
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::GenericParameter node) {
  signatures_.layoutAttributes(node.attributes());
  // Breaks after the specifier and after the colon let `T: P` wrap. layoutListElement handles the
  // trailing comma.
  writer_.queueAfter(node.specifier(), {lineBreak()});
  writer_.queueAfter(node.colon(), {lineBreak()});
  context_.layoutListElement(node, node.trailingComma());
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::PrimaryAssociatedTypeClause node) {
  writer_.queueAfter(node.leftAngle(), {lineBreak(BreakKind::open(), 0), context_.openArgumentsGroup()});
  writer_.queueBefore(node.rightAngle(), {lineBreak(BreakKind::close(), 0), close()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::PrimaryAssociatedType node) {
  context_.layoutListElement(node, node.trailingComma());
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::GenericArgumentClause node) {
  // `A< >`: written together, the angles would read as the operator `<>`. Nothing to break between them.
  if (node.arguments()->childCount() == 0) {
    writer_.queueAfter(node.leftAngle(), {space()});
    return visitChildren;
  }
  // With arguments, zero-size breaks sit inside the angles, so `A<B>` prints without spaces unless
  // it wraps.
  writer_.queueAfter(node.leftAngle(), {lineBreak(BreakKind::open(), 0), open()});
  writer_.queueBefore(node.rightAngle(), {lineBreak(BreakKind::close(), 0), close()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::GenericArgument node) {
  context_.layoutListElement(node, node.trailingComma());
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::GenericWhereClause node) {
  syntax::GenericRequirementList requirements = node.requirements();
  // Incomplete code: the keyword alone, as written. (Verbatim text would lose the space before it: the
  // printer drops pending spaces in front of verbatim text.)
  if (!requirements->lastPresentToken()) return visitChildren;
  // The open break after `where` and the zero-size close after the clause's last token form the
  // clause's indentation scope. Inside it, the requirements form one group. Under
  // lineBreakBeforeEachGenericRequirement the group is consistent, so once one break fires, all of
  // them fire.
  writer_.queueAfter(node.whereKeyword(), {lineBreak(BreakKind::open())});
  writer_.queueAfter(node->lastPresentToken(), {lineBreak(BreakKind::close(), 0)});
  writer_.queueBefore(
      requirements->firstPresentToken(),
      {config_.lineBreakBeforeEachGenericRequirement ? open(GroupBreakStyle::consistent) : open()});
  writer_.queueAfter(requirements->lastPresentToken(), {close()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::GenericRequirement node) {
  context_.layoutListElement(node, node.trailingComma());
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::SameTypeRequirement node) {
  // For `A == B`, the break before `==` means that on wrapping the operator leads the continuation
  // line, while the space after it keeps `B` beside it.
  writer_.queueBefore(node.equal(), {lineBreak()});
  writer_.queueAfter(node.equal(), {space()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::ConformanceRequirement node) {
  // The parser stands in a requirement with a missing colon for a `where` written without any.
  if (node.colon()->isPresent()) writer_.queueAfter(node.colon(), {lineBreak()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::InheritanceClause node) {
  syntax::InheritedTypeList types = node.inheritedTypes();
  // The list starts on the current line and breaks only if its first type would overflow.
  writer_.queueBefore(types->firstPresentToken(), {open(), lineBreak(BreakKind::open())});
  writer_.queueAfter(types->lastPresentToken(), {lineBreak(BreakKind::close(), 0), close()});
  for (syntax::Node* type : types->children())
    writer_.queueAfter(syntax::InheritedType(type).trailingComma(), {lineBreak(BreakKind::same())});
  return visitChildren;
}

// ---- Types ------------------------------------------------------------------------------------------------

syntax::VisitAction TypeLayout::visit(syntax::TupleType node) {
  layoutTupleParentheses(node.leftParen(), node.rightParen());
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::TupleTypeElement node) {
  // Tuple type elements share parameter layout with signatures_, using the second name, colon and
  // trailing comma.
  signatures_.layoutParameter(node, node.secondName(), node.colon(), node.trailingComma());
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::FunctionType node) {
  layoutTupleParentheses(node.leftParen(), node.rightParen());
  // Effect specifiers after the parentheses are laid out by signatures_.
  signatures_.layoutEffectSpecifiers(node.effectSpecifiers());
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::InlineArrayType node) {
  writer_.queueAfter(node.leftSquare(), {lineBreak(BreakKind::open(), 0), open()});
  // The separator keeps a space before it and a break after it, so it stays on the count's line
  // while the element type may wrap.
  writer_.queueBefore(node.separator(), {space()});
  writer_.queueAfter(node.separator(), {lineBreak()});
  writer_.queueBefore(node.rightSquare(), {lineBreak(BreakKind::close(), 0), close()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::DictionaryType node) {
  writer_.queueAfter(node.colon(), {lineBreak()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::MemberType node) {
  // The zero-size continuation break prints `A.B` without a space; on wrapping, `.B` starts the
  // continuation line.
  writer_.queueBefore(node.period(), {lineBreak(BreakKind::continue_(), 0)});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::CompositionTypeElement node) {
  if (syntax::Token* ampersand = node.ampersand()) {
    // A break is queued before `&` and a space after it, and only when an ampersand is present.
    writer_.queueBefore(ampersand, {lineBreak()});
    writer_.queueAfter(ampersand, {space()});
  }
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::SomeOrAnyType node) {
  writer_.queueAfter(node.someOrAnySpecifier(), {space()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::PackElementType node) {
  writer_.queueAfter(node.eachKeyword(), {space()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::PackExpansionType node) {
  // The break after `repeat` lets the repeated type continue on the next line.
  writer_.queueAfter(node.repeatKeyword(), {lineBreak()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::AttributedType node) {
  // A group spans the whole attributed type. Each specifier's first token is followed by a
  // continuation break inside that group.
  writer_.queueBefore(node->firstPresentToken(), {open()});
  signatures_.layoutAttributes(node.attributes());
  for (syntax::Node* specifier : node.specifiers()->children())
    writer_.queueAfter(specifier->firstPresentToken(),
                       {lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
  writer_.queueAfter(node->lastPresentToken(), {close()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::TypeAnnotation node) {
  syntax::Node* type = node.type();
  // The group covers only the type, from its first to its last token; the colon stays outside it.
  writer_.queueBefore(type->firstPresentToken(), {open()});
  writer_.queueAfter(type->lastPresentToken(), {close()});
  return visitChildren;
}

// ---- Patterns ---------------------------------------------------------------------------------------------

syntax::VisitAction TypeLayout::visit(syntax::TuplePattern node) {
  layoutTupleParentheses(node.leftParen(), node.rightParen());
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::TuplePatternElementList node) {
  context_.markCommaRegion(node, false);
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::TuplePatternElement node) {
  // A same-level break follows each comma of a tuple pattern; the list was already marked as a
  // comma region when the element list was visited.
  writer_.queueAfter(node.trailingComma(), {lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::ValueBindingPattern node) {
  // The break after the binding specifier lets the bound pattern wrap.
  writer_.queueAfter(node.bindingSpecifier(), {lineBreak()});
  return visitChildren;
}

syntax::VisitAction TypeLayout::visit(syntax::IsTypePattern node) {
  // The space keeps the type on the same line as `is`.
  writer_.queueAfter(node.isKeyword(), {space()});
  return visitChildren;
}

}  // namespace tresslo
