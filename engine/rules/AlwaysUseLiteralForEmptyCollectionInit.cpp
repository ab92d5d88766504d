/*
 * Rewrites an empty collection call such as `[Int]()` or `[String: Int]()` into `[]` or `[:]`, in
 * variable initializers and parameter default values. emptyLiteral decides whether a value
 * qualifies, diagnoses it, and builds the literal, plus a copy of the collection type when no type
 * is written. The PatternBinding visit swaps the value in and, without a written type, adds an
 * annotation so the type is kept.
 */
#include "rules/AlwaysUseLiteralForEmptyCollectionInit.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// Whether a comment stands between the node's first and last token, where a rewrite of the node would drop it.
bool hasInnerComment(Node* node) {
  Token* first = node->firstPresentToken();
  Token* last = node->lastPresentToken();
  // Comments before the first token or after the last are carried over by the rewrite, so only
  // comments between them count.
  for (Token* token = first; token; token = token == last ? nullptr : token->nextToken(true)) {
    if (token != first && token->leadingTrivia().containsComment()) return true;
    if (token != last && token->trailingTrivia().containsComment()) return true;
  }
  return false;
}

// Whether an empty literal means the same collection under the written type: the same shorthand or the long
// name of the collection, optional or not. Under `Any` or a protocol the literal would have no type.
bool takesEmptyLiteral(Node* declaredType, NodeKind shorthand, std::string_view longName) {
  // `[Int]?` and `[Int]!` are unwrapped to `[Int]` before the comparison.
  while (declaredType && (declaredType->is(NodeKind::OptionalType) ||
                          declaredType->is(NodeKind::ImplicitlyUnwrappedOptionalType)))
    declaredType = declaredType->child(0);
  if (!declaredType) return false;
  if (declaredType->is(shorthand)) return true;
  auto identifier = viewOf<IdentifierType>(declaredType);
  return identifier && identifier.name()->tokenText() == longName;
}

}  // namespace

AlwaysUseLiteralForEmptyCollectionInit::Replacement AlwaysUseLiteralForEmptyCollectionInit::emptyLiteral(
    Node* value, Node* declaredType) {
  auto call = viewOf<FunctionCallExpr>(value);
  // Only a bare call with parentheses qualifies; `[Int](repeating: 0, count: 3)` or a trailing
  // closure keeps the call.
  if (!call || !call.leftParen() || !call.arguments().empty() || call.trailingClosure() ||
      !call.additionalTrailingClosures().empty())
    return {};
  auto array = viewOf<ArrayExpr>(call.calledExpression());
  auto dictionary = viewOf<DictionaryExpr>(call.calledExpression());
  // The called expression must be an array or dictionary literal with exactly one element, as
  // `[Int]` is, so `[]()` is kept.
  if (array ? array.elements().size() != 1 : !dictionary || viewOf<DictionaryElementList>(dictionary.content()).size() != 1)
    return {};
  NodeKind shorthand = array ? NodeKind::ArrayType : NodeKind::DictionaryType;
  if (declaredType && !takesEmptyLiteral(declaredType, shorthand, array ? "Array" : "Dictionary")) return {};
  if (hasInnerComment(value)) return {};
  // The literal must read as a type: `[x]()` calls an array of values.
  std::string typeText = call.calledExpression()->trimmedText();
  // The called text is reparsed as the type of `let _:`, and the call is kept unless it parses as
  // the same shorthand with identical text.
  auto typeTree = parseCleanly("let _: " + typeText);
  auto declaration = viewOf<VariableDecl>(typeTree ? onlyStatement(*typeTree) : nullptr);
  auto annotation = declaration ? declaration.bindings()[0].typeAnnotation() : TypeAnnotation();
  if (!annotation || !annotation.type()->is(shorthand) || annotation.type()->trimmedText() != typeText) return {};

  std::string literal = array ? "[]" : "[:]";
  // For `let x = [Int]()` the message reads replace '[Int]()' with ': [Int] = []'.
  std::string replacement = declaredType ? literal : ": " + typeText + " = " + literal;
  diagnose({"replace '" + value->trimmedText() + "' with '" + replacement + "'"}, value);
  Token* first = value->firstPresentToken();
  Token* last = value->lastPresentToken();
  // The new brackets take the value's outer trivia, so spacing and comments around it survive.
  Token* leftSquare = tree().makeToken(TokenKind::leftSquare, first->leadingTrivia().text(), "[", "");
  Token* rightSquare = tree().makeToken(TokenKind::rightSquare, "", "]", last->trailingTrivia().text());
  Node* content = array ? tree().makeNode(NodeKind::ArrayElementList, {})
                        : tree().makeToken(TokenKind::colon, "", ":", "");
  // The type belongs to the separately parsed tree, so it is copied into this tree.
  return {tree().makeNode(array ? NodeKind::ArrayExpr : NodeKind::DictionaryExpr, {leftSquare, content, rightSquare}),
          declaredType ? nullptr : copyInto(tree(), annotation.type())};
}

Node* AlwaysUseLiteralForEmptyCollectionInit::visit(PatternBinding node) {
  auto initializer = node.initializer();
  if (!initializer) return node;
  Node* declaredType = node.typeAnnotation() ? node.typeAnnotation().type().node() : nullptr;
  auto [literal, collectionType] = emptyLiteral(initializer.value(), declaredType);
  if (!literal) return node;
  Node* binding = tree().withChild(node, PatternBinding::Slot::initializer,
                                   tree().withChild(initializer, InitializerClause::Slot::value, literal));
  if (declaredType) return binding;
  // `let x = [Int]()` becomes `let x: [Int] = []`; a comment after the name stays after the type.
  Token* patternEnd = node.pattern()->lastPresentToken();
  std::string_view afterName = patternEnd->trailingTrivia().text();
  Node* type = withTrailingTrivia(tree(), collectionType,
                                  Trivia(afterName).containsComment() ? afterName : " ");
  Node* annotation = tree().makeNode(NodeKind::TypeAnnotation, {tree().makeToken(TokenKind::colon, "", ":", " "), type});
  // The name loses its trailing trivia so the colon follows it directly.
  binding = tree().withChild(PatternBinding(binding), PatternBinding::Slot::pattern, withTrailingTrivia(tree(), node.pattern(), ""));
  return tree().withChild(PatternBinding(binding), PatternBinding::Slot::typeAnnotation, annotation);
}

Node* AlwaysUseLiteralForEmptyCollectionInit::visit(FunctionParameter node) {
  auto defaultValue = node.defaultValue();
  if (!defaultValue) return node;
  // The parameter's type is passed as the written type, so only the literal is used.
  Node* literal = emptyLiteral(defaultValue.value(), node.type()).literal;
  if (!literal) return node;
  return tree().withChild(node, FunctionParameter::Slot::defaultValue,
                          tree().withChild(defaultValue, InitializerClause::Slot::value, literal));
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(AlwaysUseLiteralForEmptyCollectionInit)
