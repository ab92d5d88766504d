#include "rules/SyntaxHelpers.h"

#include <algorithm>

#include "syntax/SyntaxVisitor.h"
#include "syntax/Unicode.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

std::string_view tokenText(const Token* token) { return token ? token->tokenText() : std::string_view(); }

bool isTestAttribute(Node* node) {
  auto attribute = viewOf<Attribute>(node);
  if (!attribute) return false;
  Node* name = attribute.attributeName();
  if (viewOf<IdentifierType>(name)) return attributeName(attribute) == "Test";
  if (auto member = viewOf<MemberType>(name)) {
    auto base = viewOf<IdentifierType>(member.baseType());
    return tokenText(member.name()) == "Test" && base && tokenText(base.name()) == "Testing";
  }
  return false;
}

class XCTestImportFinder final : public SyntaxVisitor {
 public:
  explicit XCTestImportFinder(XCTestImportState& state) : state_(state) {}

  VisitAction visit(ImportDecl node) override {
    if (state_ == XCTestImportState::notDetermined) {
      auto path = node.path();
      if (!path.empty() && tokenText(path[0].name()) == "XCTest") state_ = XCTestImportState::importsXCTest;
    }
    return VisitAction::skipChildren;
  }

 private:
  XCTestImportState& state_;
};

bool isOneOf(std::string_view text, std::span<const std::string_view> keywords) {
  return std::find(keywords.begin(), keywords.end(), text) != keywords.end();
}

}  // namespace

DeclModifier accessLevelModifier(DeclModifierList modifiers) {
  static constexpr std::string_view accessLevels[] = {"fileprivate", "internal", "package", "private",
                                                      "public"};
  for (auto modifier : modifiers)
    if (isOneOf(tokenText(modifier.name()), accessLevels)) return modifier;
  return {};
}

bool hasModifier(DeclModifierList modifiers, std::initializer_list<std::string_view> keywords) {
  for (auto modifier : modifiers)
    if (isOneOf(tokenText(modifier.name()), keywords)) return true;
  return false;
}

std::string fullFunctionName(FunctionDecl function) {
  std::string name(tokenText(function.name()));
  name += '(';
  for (auto parameter : function.signature().parameterClause().parameters()) {
    name += tokenText(parameter.firstName());
    name += ':';
  }
  name += ')';
  return name;
}

bool isTestFunction(FunctionDecl function) {
  return std::ranges::any_of(function.attributes()->children(), isTestAttribute);
}

bool isInTestFunction(Node* node) {
  for (; node; node = node->parent()) {
    auto function = viewOf<FunctionDecl>(node);
    if (function && isTestFunction(function)) return true;
  }
  return false;
}

std::string_view identifierName(const Token* token) {
  std::string_view name = tokenText(token);
  if (name.size() >= 2 && name.front() == '`' && name.back() == '`') name = name.substr(1, name.size() - 2);
  return name;
}

bool isPlainIdentifierName(std::string_view name) {
  for (std::size_t position = 0; position < name.size();) {
    CodePoint character = decodeUtf8(name, position);
    if (!character.length) return false;
    char32_t c = character.value;
    bool isASCIIName = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                       (position > 0 && c >= '0' && c <= '9');
    if (c < 128 ? !isASCIIName : !isIdentifierCharacter(c, position == 0)) return false;
    position += character.length;
  }
  return !name.empty();
}

std::string_view attributeName(Attribute attribute) {
  auto identifier = viewOf<IdentifierType>(attribute.attributeName());
  return identifier ? tokenText(identifier.name()) : std::string_view();
}

bool isSilencedForTests(const Context& context, Node* node) {
  return context.importsXCTest != XCTestImportState::doesNotImportXCTest || isInTestFunction(node);
}

void setImportsXCTest(Context& context, Node* sourceFile) {
  if (context.importsXCTest != XCTestImportState::notDetermined) return;
  XCTestImportFinder(context.importsXCTest).walk(sourceFile);
  if (context.importsXCTest == XCTestImportState::notDetermined)
    context.importsXCTest = XCTestImportState::doesNotImportXCTest;
}

}  // namespace tresslo::rules
