// Type declarations, functions, initializers, deinitializers, macros, subscripts, their parameters and
// accessors. A declaration is one group; a second group keeps its introducer together; optional clauses are
// groups that start with a break.

#include "prettyprint/DeclarationLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using namespace layout;

namespace {

// A null clause counts as having no parameters.
bool hasParameters(syntax::FunctionParameterClause clause) { return clause && !clause.parameters().empty(); }

syntax::Token* firstTokenOrNull(syntax::Node* node) { return node ? node->firstPresentToken() : nullptr; }

}  // namespace

// ---- Type declarations ------------------------------------------------------------------------------------

void DeclarationLayout::layoutTypeDecl(syntax::Node* decl, const TypeDeclParts& parts) {
  // Two groups are opened here. The outer one spans the whole declaration and closes at 694. The
  // inner one, the introducer, starts at the first modifier, or at the keyword when there are
  // none, and closes at 693.
  writer_.queueBefore(decl->firstPresentToken(), {open()});
  signatures_.layoutAttributes(parts.attributes, false, config_.lineBreakBetweenDeclarationAttributes);
  syntax::Token* introducerStart = firstTokenOrNull(parts.modifiers);
  writer_.queueBefore(introducerStart ? introducerStart : parts.keyword, {open()});
  // A name missing from the source (a parse error, such as an extension without its type) gets no break
  // before it, and the keyword ends the introducer.
  syntax::Token* nameEnd = parts.name ? parts.name->lastPresentToken() : nullptr;
  // `actor` declares an actor only when the name follows on the same line.
  bool keepsNameOnLine = parts.keyword->tokenKind() == syntax::TokenKind::kw_actor;
  // Other keywords get a break before the name, but `actor` gets a plain space.
  if (nameEnd) writer_.queueAfter(parts.keyword, {keepsNameOnLine ? space() : lineBreak()});

  syntax::MemberBlock members = parts.memberBlock;
  // The where clause is handed the member block's `{`, the token its layout is tied to.
  context_.layoutBraces(members.leftBrace(), members.rightBrace(), members.members().empty());
  if (parts.whereClause) signatures_.layoutDeclWhereClause(parts.whereClause, members.leftBrace());

  // The introducer ends before the brace.
  syntax::Token* introducerEnd = parts.inheritanceClause ? parts.inheritanceClause.colon() : nullptr;
  // Without an inheritance clause, the introducer ends at the generic clause, then at the name,
  // then at the keyword. So `struct S<T>: P {` closes after `:`, `struct S<T> {` after `>`, and
  // `enum E {` after `E`.
  if (!introducerEnd && parts.genericClause) introducerEnd = parts.genericClause->lastPresentToken();
  if (!introducerEnd) introducerEnd = nameEnd ? nameEnd : parts.keyword;
  writer_.queueAfter(introducerEnd, {close()});
  writer_.queueAfter(decl->lastPresentToken(), {close()});
}

// Collects the parts from the accessors that these nominal declarations share. Each kind names its
// keyword accessor differently, so the caller passes the keyword in.
template <class Decl>
DeclarationLayout::TypeDeclParts DeclarationLayout::nominalTypeParts(Decl decl, syntax::Token* keyword) {
  return {decl.attributes(),
          decl.modifiers(),
          keyword,
          decl.name(),
          decl.genericParameterClause(),
          decl.inheritanceClause(),
          decl.genericWhereClause(),
          decl.memberBlock()};
}

syntax::VisitAction DeclarationLayout::visit(syntax::ClassDecl node) {
  layoutTypeDecl(node, nominalTypeParts(node, node.classKeyword()));
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::ActorDecl node) {
  layoutTypeDecl(node, nominalTypeParts(node, node.actorKeyword()));
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::StructDecl node) {
  layoutTypeDecl(node, nominalTypeParts(node, node.structKeyword()));
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::EnumDecl node) {
  layoutTypeDecl(node, nominalTypeParts(node, node.enumKeyword()));
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::ProtocolDecl node) {
  // A protocol fills the generic clause slot with its primary associated type clause.
  layoutTypeDecl(node, {node.attributes(), node.modifiers(), node.protocolKeyword(), node.name(),
                        node.primaryAssociatedTypeClause(), node.inheritanceClause(),
                        node.genericWhereClause(), node.memberBlock()});
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::ExtensionDecl node) {
  // An extension uses the extended type as its name and has no generic clause, so its introducer
  // ends at the inheritance colon, the type, or the keyword.
  layoutTypeDecl(node, {node.attributes(), node.modifiers(), node.extensionKeyword(), node.extendedType(),
                        nullptr, node.inheritanceClause(), node.genericWhereClause(), node.memberBlock()});
  return visitChildren;
}

// ---- Functions and the like -------------------------------------------------------------------------------

void DeclarationLayout::layoutFunctionLikeDecl(syntax::Node* decl, syntax::Node* attributes,
                                               syntax::GenericWhereClause whereClause,
                                               syntax::CodeBlock body) {
  // One group spans the declaration. A where clause is tied to the body's `{`, or to its own last
  // token when there is no body.
  writer_.queueBefore(decl->firstPresentToken(), {open()});
  signatures_.layoutAttributes(attributes, false, config_.lineBreakBetweenDeclarationAttributes);
  if (body) context_.layoutBraces(body.leftBrace(), body.rightBrace(), body.statements().empty());
  if (whereClause)
    signatures_.layoutDeclWhereClause(whereClause, body ? body.leftBrace() : whereClause->lastPresentToken());
  writer_.queueAfter(decl->lastPresentToken(), {close()});
}

// The introducer group closes right after `(` when there are parameters or a generic clause, so it
// takes in the modifiers, keyword and name. Otherwise it closes after `)`, so `func f()` stays
// whole.
void DeclarationLayout::layoutIntroducer(syntax::Node* modifiers, syntax::Token* keyword,
                                         syntax::FunctionParameterClause parameters, bool hasGenericClause) {
  syntax::Token* introducerStart = firstTokenOrNull(modifiers);
  writer_.queueBefore(introducerStart ? introducerStart : keyword, {open()});
  if (hasParameters(parameters) || hasGenericClause)
    writer_.queueAfter(parameters.leftParen(), {close()});
  else
    writer_.queueAfter(parameters.rightParen(), {close()});
}

// No `close` is queued for an empty parameter list. Its clause queues no `open`, so the pair stays
// balanced.
void DeclarationLayout::keepOutputTogether(syntax::FunctionParameterClause parameters,
                                           syntax::Token* outputEnd) {
  // The matching `open` goes before `)`, from the parameter clause.
  if (hasParameters(parameters) && config_.prioritizeKeepingFunctionOutputTogether)
    writer_.queueAfter(outputEnd, {close()});
}

// The flag given to the parameter clause is true when the function has a body or a return clause.
// A break goes between `func` and the name.
syntax::VisitAction DeclarationLayout::visit(syntax::FunctionDecl node) {
  syntax::FunctionSignature signature = node.signature();
  syntax::FunctionParameterClause parameters = signature.parameterClause();
  keepOutputTogether(parameters, signature->lastPresentToken());
  signatures_.layoutParameterClause(parameters, node.body() || signature.returnClause());
  layoutIntroducer(node.modifiers(), node.funcKeyword(), parameters, node.genericParameterClause());
  writer_.queueAfter(node.funcKeyword(), {lineBreak()});
  // `static func == (lhs: T, rhs: T)`: an operator name keeps its space before the parentheses.
  if (node.name()->tokenKind() == syntax::TokenKind::binaryOperator)
    writer_.queueAfter(node.name(), {space()});
  layoutFunctionLikeDecl(node, node.attributes(), node.genericWhereClause(), node.body());
  return visitChildren;
}

// An initializer gets no break after `init`, because its parameters follow the keyword directly.
syntax::VisitAction DeclarationLayout::visit(syntax::InitializerDecl node) {
  syntax::FunctionSignature signature = node.signature();
  syntax::FunctionParameterClause parameters = signature.parameterClause();
  keepOutputTogether(parameters, signature->lastPresentToken());
  signatures_.layoutParameterClause(parameters, node.body());
  layoutIntroducer(node.modifiers(), node.initKeyword(), parameters, node.genericParameterClause());
  layoutFunctionLikeDecl(node, node.attributes(), node.genericWhereClause(), node.body());
  return visitChildren;
}

// A deinitializer has no generic where clause, so an empty one is passed.
syntax::VisitAction DeclarationLayout::visit(syntax::DeinitializerDecl node) {
  layoutFunctionLikeDecl(node, node.attributes(), {}, node.body());
  signatures_.layoutEffectSpecifiers(node.effectSpecifiers());
  return visitChildren;
}

// A macro has no body braces, so it opens and closes its own outer group here instead of using
// layoutFunctionLikeDecl. Its attributes take the argument-breaking setting.
syntax::VisitAction DeclarationLayout::visit(syntax::MacroDecl node) {
  syntax::FunctionSignature signature = node.signature();
  syntax::FunctionParameterClause parameters = signature.parameterClause();
  writer_.queueBefore(node->firstPresentToken(), {open()});
  signatures_.layoutAttributes(node.attributes(), false, config_.lineBreakBeforeEachArgument);
  keepOutputTogether(parameters, signature->lastPresentToken());
  signatures_.layoutParameterClause(parameters, signature.returnClause() || node.definition());
  layoutIntroducer(node.modifiers(), node.macroKeyword(), parameters, node.genericParameterClause());
  writer_.queueAfter(node.macroKeyword(), {lineBreak()});
  if (auto whereClause = node.genericWhereClause())
    signatures_.layoutDeclWhereClause(whereClause, whereClause->lastPresentToken());
  if (auto definition = node.definition()) {
    // The definition after `=` is one group, so `= #externalMacro(...)` stays together when it
    // fits.
    writer_.queueAfter(definition.equal(), {open()});
    writer_.queueAfter(definition->lastPresentToken(), {close()});
  }
  writer_.queueAfter(node->lastPresentToken(), {close()});
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::SubscriptDecl node) {
  syntax::FunctionParameterClause parameters = node.parameterClause();
  syntax::ReturnClause returnClause = node.returnClause();
  writer_.queueBefore(node->firstPresentToken(), {open()});
  // A subscript with no modifiers gets no introducer group. With modifiers, the group starts at
  // the first modifier, so the null keyword is never used.
  if (!node.modifiers().empty())
    layoutIntroducer(node.modifiers(), nullptr, parameters, node.genericParameterClause());
  keepOutputTogether(parameters, returnClause->lastPresentToken());
  signatures_.layoutAttributes(node.attributes(), false, config_.lineBreakBetweenDeclarationAttributes);
  if (auto whereClause = node.genericWhereClause())
    signatures_.layoutDeclWhereClause(whereClause, whereClause->lastPresentToken());
  // The break before the return clause's first token, `->`, lets the return type move to the next
  // line.
  writer_.queueBefore(returnClause->firstPresentToken(), {lineBreak()});
  writer_.queueAfter(node->lastPresentToken(), {close()});
  signatures_.layoutParameterClause(parameters, true);
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::FunctionSignature node) {
  // Functions, initializers and macros take their effect specifiers and the break before `->` from
  // here. The return clause's own visit then adds only a space after the arrow.
  signatures_.layoutEffectSpecifiers(node.effectSpecifiers());
  if (auto returnClause = node.returnClause())
    writer_.queueBefore(returnClause->firstPresentToken(), {lineBreak()});
  return visitChildren;
}

// ---- Parameters and return clauses ------------------------------------------------------------------------

syntax::VisitAction DeclarationLayout::visit(syntax::FunctionParameterClause node) {
  // Pairs with the `close` that the declaration queues after its output.
  if (!node.parameters().empty() && config_.prioritizeKeepingFunctionOutputTogether)
    writer_.queueBefore(node.rightParen(), {open()});
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::FunctionParameterList node) {
  context_.markCommaRegion(node, false);
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::FunctionParameter node) {
  signatures_.layoutAttributes(node.attributes());
  signatures_.layoutParameter(node, node.secondName(), node.colon(), node.trailingComma());
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::ReturnClause node) {
  syntax::Node* returnType = node.type();
  // Inside a function type such as `(A) -> B`, breaks go both before `->` and before the type.
  if (syntax::viewOf<syntax::FunctionType>(node->parent())) {
    writer_.queueBefore(node.arrow(), {lineBreak()});
    writer_.queueBefore(returnType->firstPresentToken(), {lineBreak()});
  } else {
    // The break before `->` comes from the signature.
    writer_.queueAfter(node.arrow(), {space()});
  }
  // `A.B` stays together when it fits.
  if (syntax::viewOf<syntax::MemberType>(returnType)) {
    writer_.queueBefore(returnType->firstPresentToken(), {open()});
    writer_.queueAfter(returnType->lastPresentToken(), {close()});
  }
  return visitChildren;
}

// ---- Accessors --------------------------------------------------------------------------------------------

syntax::VisitAction DeclarationLayout::visit(syntax::AccessorBlock node) {
  // An accessor list gets accessor-specific braces. Otherwise the block is a getter body, and it
  // counts as empty when it has no children.
  if (auto accessors = syntax::viewOf<syntax::AccessorDeclList>(node.accessors())) {
    signatures_.layoutAccessorBraces(node.leftBrace(), accessors, node.rightBrace());
  } else {
    // A getter body written directly.
    context_.layoutBraces(node.leftBrace(), node.rightBrace(), node.accessors()->childCount() == 0);
  }
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::AccessorDeclList node) {
  // Requirements such as `{ get set }` stay on one line when they fit; accessors with bodies do not.
  for (std::uint32_t i = 0; i + 1 < node.size(); ++i) {
    syntax::AccessorDecl accessor = node[i];
    if (!accessor) continue;  // unparsable text kept in the list
    auto newlines = accessor.body() ? NewlineBehavior::soft() : NewlineBehavior::elective();
    writer_.queueAfter(accessor->lastPresentToken(), {lineBreak(BreakKind::same(), newlines)});
  }
  return visitChildren;
}

syntax::VisitAction DeclarationLayout::visit(syntax::AccessorDecl node) {
  // Each accessor takes its attributes and effect specifiers, and gives its body braces of its own
  // when it has one.
  signatures_.layoutAttributes(node.attributes(), false, config_.lineBreakBetweenDeclarationAttributes);
  signatures_.layoutEffectSpecifiers(node.effectSpecifiers());
  if (auto body = node.body())
    context_.layoutBraces(body.leftBrace(), body.rightBrace(), body.statements().empty());
  return visitChildren;
}

}  // namespace tresslo
