#include "rules/UseShorthandTypeNames.h"

#include <algorithm>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

struct LongForm {
  std::string_view name;
  std::uint32_t argumentCount;
  NodeKind typeKind;
  NodeKind expressionKind;  // Token: no expression form is written
};

constexpr LongForm longForms[] = {
    {"Array", 1, NodeKind::ArrayType, NodeKind::ArrayExpr},
    {"Dictionary", 2, NodeKind::DictionaryType, NodeKind::DictionaryExpr},
    // In an expression `T?` is optional chaining, whatever follows it.
    {"Optional", 1, NodeKind::OptionalType, NodeKind::Token},
};

bool anyComment(std::initializer_list<Trivia> trivia) {
  return std::ranges::any_of(trivia, [](const Trivia& pieces) { return pieces.containsComment(); });
}

// Whether `T?` would bind the question mark to a part of `T` unless `T` is put in parentheses.
bool needsParenthesesBeforeQuestionMark(Node* type) {
  return type->is(NodeKind::FunctionType) || type->is(NodeKind::AttributedType) ||
         type->is(NodeKind::SomeOrAnyType) || type->is(NodeKind::CompositionType);
}

// Types that `T?` cannot wrap as written: packs, suppressed conformances, and what did not parse.
bool cannotBeWrapped(Node* type) {
  return type->is(NodeKind::PackExpansionType) || type->is(NodeKind::PackElementType) ||
         type->is(NodeKind::SuppressedType) || type->is(NodeKind::MissingType) ||
         type->is(NodeKind::ImplicitlyUnwrappedOptionalType);
}

bool hasExpressionForm(Node* type);

bool allHaveExpressionForms(TupleTypeElementList elements) {
  for (auto element : elements)
    if (element.ellipsis() || !hasExpressionForm(element.type())) return false;
  return true;
}

// Whether the type, written inside an array or dictionary literal, still names the same type.
bool hasExpressionForm(Node* type) {
  switch (type->kind()) {
    case NodeKind::IdentifierType:
    case NodeKind::AttributedType:
    case NodeKind::SomeOrAnyType:
      return true;
    case NodeKind::MemberType:
      return hasExpressionForm(MemberType(type).baseType());
    case NodeKind::ArrayType:
      return hasExpressionForm(ArrayType(type).element());
    case NodeKind::DictionaryType:
      return hasExpressionForm(DictionaryType(type).key()) && hasExpressionForm(DictionaryType(type).value());
    case NodeKind::OptionalType:
      return hasExpressionForm(OptionalType(type).wrappedType());
    case NodeKind::TupleType:
      return allHaveExpressionForms(TupleType(type).elements());
    case NodeKind::FunctionType:
      return allHaveExpressionForms(FunctionType(type).parameters()) &&
             hasExpressionForm(FunctionType(type).returnClause().type());
    default:
      return false;
  }
}

// `var x: Optional<T>` without a value: `var x: T?` would start as nil, this one starts uninitialised.
bool isUninitialisedStoredVariableType(Node* type) {
  auto annotation = viewOf<TypeAnnotation>(type->parent());
  auto binding = viewOf<PatternBinding>(annotation ? annotation->parent() : nullptr);
  if (!binding || binding.initializer()) return false;
  if (auto block = binding.accessorBlock()) {
    auto accessors = viewOf<AccessorDeclList>(block.accessors());
    if (!accessors) return false;
    for (auto accessor : accessors) {
      auto specifier = accessor.accessorSpecifier()->tokenText();
      if (specifier != "willSet" && specifier != "didSet") return false;
    }
  }
  auto declaration = viewOf<VariableDecl>(binding->parent() ? binding->parent()->parent() : nullptr);
  return declaration && declaration.bindingSpecifier()->tokenKind() == TokenKind::kw_var;
}

bool isBaseOf(Node* node, NodeKind parentKind) {
  return node->parent() && node->parent()->is(parentKind) && node->indexInParent() == 0;
}

}  // namespace

Node* UseShorthandTypeNames::shorthand(Node* longForm, Token* name, GenericArgumentClause clause, bool asExpression) {
  auto form = std::ranges::find(longForms, name->tokenText(), &LongForm::name);
  if (form == std::end(longForms) || !clause || clause.arguments().size() != form->argumentCount) return nullptr;
  if (asExpression && form->expressionKind == NodeKind::Token) return nullptr;
  auto arguments = clause.arguments();
  auto last = arguments[arguments.size() - 1];
  if (last.trailingComma() || clause.rightAngle()->isMissing()) return nullptr;
  for (auto argument : arguments) {
    Node* type = argument.argument();
    if (!type->isType() || (asExpression && !hasExpressionForm(type))) return nullptr;
  }
  // The trivia of `Name<` and `>` goes; a comment there would go with it.
  Token* leftAngle = clause.leftAngle();
  Token* rightAngle = clause.rightAngle();
  if (anyComment({name->trailingTrivia(), leftAngle->leadingTrivia(), leftAngle->trailingTrivia(),
                  rightAngle->leadingTrivia()}))
    return nullptr;

  std::string text;
  Node* first = arguments[0].argument();
  if (form->typeKind == NodeKind::ArrayType) {
    text = "[" + first->text() + "]";
  } else if (form->typeKind == NodeKind::DictionaryType) {
    Token* comma = arguments[0].trailingComma();
    text = "[" + first->text() + std::string(comma->leadingTrivia().text()) + ":" +
           std::string(comma->trailingTrivia().text()) + arguments[1].argument()->text() + "]";
  } else {
    // The question mark must follow the type directly, so the type's outer trivia goes too.
    if (cannotBeWrapped(first) ||
        anyComment({first->firstPresentToken()->leadingTrivia(), first->lastPresentToken()->trailingTrivia()}))
      return nullptr;
    text = needsParenthesesBeforeQuestionMark(first) ? "(" + first->trimmedText() + ")?" : first->trimmedText() + "?";
  }

  // The shorthand is the parser's own reading of the text, which must be the wanted kind and nothing more.
  auto parsed = parseCleanly(asExpression ? text : "let _: " + text);
  Node* statement = parsed ? onlyStatement(*parsed) : nullptr;
  Node* result = nullptr;
  if (auto expression = viewOf<ExpressionStmt>(statement); asExpression && expression) {
    result = expression.expression();
  } else if (auto declaration = viewOf<VariableDecl>(statement); !asExpression && declaration) {
    auto annotation = declaration.bindings()[0].typeAnnotation();
    result = annotation ? annotation.type().node() : nullptr;
  }
  if (!result || !result->is(asExpression ? form->expressionKind : form->typeKind) || result->trimmedText() != text)
    return nullptr;

  diagnose({"use shorthand syntax for this '" + std::string(form->name) + "' type"}, longForm);
  result = copyInto(tree(), result);
  result = withLeadingTrivia(tree(), result, name->leadingTrivia().text());
  return withTrailingTrivia(tree(), result, rightAngle->trailingTrivia().text());
}

Node* UseShorthandTypeNames::visit(IdentifierType node) {
  // `Array<Int>.Index` names a member of the long form; a key path root is left as written, as `\T?.x` would
  // read the question mark as a key path component.
  if (isBaseOf(node, NodeKind::MemberType) || (node->parent() && node->parent()->is(NodeKind::KeyPathExpr)))
    return node;
  if (node.name()->tokenText() == "Optional" &&
      (isUninitialisedStoredVariableType(node) || (node->parent() && node->parent()->is(NodeKind::SomeOrAnyType))))
    return node;
  Node* replacement = shorthand(node, node.name(), node.genericArgumentClause(), false);
  return replacement ? replacement : node;
}

Node* UseShorthandTypeNames::visit(GenericSpecializationExpr node) {
  // Only a call such as `Array<Int>()` has a shorthand expression that reads the same; `Array<Int>.self` and
  // the like keep the long form.
  auto reference = viewOf<DeclReferenceExpr>(node.expression());
  auto call = viewOf<FunctionCallExpr>(node->parent());
  if (!reference || reference.argumentNames() || !call || node->indexInParent() != 0 || !call.leftParen())
    return node;
  Node* replacement = shorthand(node, reference.baseName(), node.genericArgumentClause(), true);
  return replacement ? replacement : node;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(UseShorthandTypeNames)
