#include "rules/UseSingleLinePropertyGetter.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// The lone getter of the accessor block when the shorthand can say the same: a body, no parameters and no
// effects, and neither attributes nor a modifier such as `mutating`, which the shorthand cannot hold.
AccessorDecl plainLoneGetter(AccessorBlock block) {
  auto accessors = viewOf<AccessorDeclList>(block.accessors());
  if (accessors.size() != 1) return {};
  AccessorDecl getter = accessors[0];
  bool isPlain = getter.accessorSpecifier()->tokenKind() == TokenKind::kw_get && getter.body() &&
                 !getter.parameters() && !getter.effectSpecifiers() && getter.attributes().empty() &&
                 !getter.modifier();
  return isPlain ? getter : AccessorDecl();
}

}  // namespace

Node* UseSingleLinePropertyGetter::visit(PatternBinding node) {
  AccessorBlock block = node.accessorBlock();
  AccessorDecl getter = block ? plainLoneGetter(block) : AccessorDecl();
  if (!getter) return node;
  diagnose({"remove 'get {...}' around the accessor and move its body directly into the computed property"},
           getter);

  // The comments around `get {` go in front of the first statement, those around its `}` before the block's
  // `}`.
  CodeBlock body = getter.body();
  Node* statements = body.statements();
  std::string opening = triviaOf(getter.accessorSpecifier()) + triviaOf(body.leftBrace());
  std::string closing = commentsOf(triviaOf(body.rightBrace()));
  Token* rightBrace = block.rightBrace();
  if (statements->firstToken()) {
    statements =
        withLeadingTrivia(tree(), statements,
                          joinTrivia(commentsOf(opening), statements->firstToken()->leadingTrivia().text()));
  } else {
    closing = commentsOf(opening + triviaOf(body.rightBrace()));
  }
  Node* newRightBrace =
      withLeadingTrivia(tree(), rightBrace, joinTrivia(closing, rightBrace->leadingTrivia().text()));
  Node* newBlock = tree().makeNode(NodeKind::AccessorBlock, {block.leftBrace(), statements, newRightBrace});
  return tree().withChild(node, PatternBinding::Slot::accessorBlock, newBlock);
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(UseSingleLinePropertyGetter)
