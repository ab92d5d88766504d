#include "rules/UseExplicitNilCheckInConditions.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// Whether `value != nil` parses with `!=` outermost and `value` whole as its left operand.
bool comparesWholeValue(const std::string& value) {
  auto tree = parseCleanly(value + " != nil");
  auto statement = viewOf<ExpressionStmt>(tree ? onlyStatement(*tree) : nullptr);
  auto comparison = viewOf<InfixOperatorExpr>(statement ? statement.expression().node() : nullptr);
  auto operation = viewOf<BinaryOperatorExpr>(comparison ? comparison.operation().node() : nullptr);
  return operation && operation.operatorToken()->tokenText() == "!=" &&
         comparison.leftOperand()->trimmedText() == value;
}

// The comments between the binding's first token and its value, with what follows each, so that none is lost
// when those tokens go.
std::string commentsBeforeValue(OptionalBindingCondition binding, Token* valueStart) {
  std::string trivia;
  for (Token* token = binding.bindingSpecifier(); token; token = token->nextToken()) {
    if (token != binding.bindingSpecifier()) trivia += token->leadingTrivia().text();
    if (token == valueStart) break;
    trivia += token->trailingTrivia().text();
  }
  Trivia pieces(trivia);
  std::size_t offset = 0;
  for (auto piece : pieces) {
    if (piece.isComment()) return trivia.substr(offset);
    offset += piece.length();
  }
  return {};
}

}  // namespace

Node* UseExplicitNilCheckInConditions::visit(ConditionElement node) {
  auto binding = viewOf<OptionalBindingCondition>(node.condition());
  // A type annotation can change what the binding tests, so only the plain form qualifies.
  if (!binding || !viewOf<WildcardPattern>(binding.pattern()) || binding.typeAnnotation() || !binding.initializer())
    return node;
  Node* value = binding.initializer().value();
  Token* first = value->firstPresentToken();
  Token* last = value->lastPresentToken();
  if (!first) return node;
  diagnose({"compare this value using `!= nil` instead of binding and discarding it"}, binding);

  std::string leading = std::string(binding.bindingSpecifier()->leadingTrivia().text()) +
                        commentsBeforeValue(binding, first);
  std::string trailing(last->trailingTrivia().text());
  std::string text = value->trimmedText();
  // `try` would cover the comparison too, and a ternary or a looser operator would take `!=` inside.
  if (viewOf<TernaryExpr>(value) || viewOf<TryExpr>(value) ||
      (viewOf<InfixOperatorExpr>(value) && !comparesWholeValue(text))) {
    Node* inner = withTrailingTrivia(tree(), withLeadingTrivia(tree(), value, ""), "");
    Node* element = tree().makeNode(NodeKind::LabeledExpr, {nullptr, nullptr, inner, nullptr});
    value = tree().makeNode(NodeKind::TupleExpr,
                            {tree().makeToken(TokenKind::leftParen, "", "(", ""),
                             tree().makeNode(NodeKind::LabeledExprList, {element}),
                             tree().makeToken(TokenKind::rightParen, "", ")", "")});
  }
  value = withTrailingTrivia(tree(), withLeadingTrivia(tree(), value, leading), " ");
  Node* comparison = tree().makeNode(
      NodeKind::InfixOperatorExpr,
      {value, tree().makeNode(NodeKind::BinaryOperatorExpr, {tree().makeToken(TokenKind::binaryOperator, "", "!=", " ")}),
       tree().makeNode(NodeKind::NilLiteralExpr, {tree().makeToken(TokenKind::kw_nil, "", "nil", trailing)})});
  return tree().withChild(node, ConditionElement::Slot::condition, comparison);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(UseExplicitNilCheckInConditions)
