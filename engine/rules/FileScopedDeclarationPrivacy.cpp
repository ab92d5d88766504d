/*
 * Rewrites file-scoped declarations so their access keyword is the configured one of `private` and
 * `fileprivate`, replacing the other. visit hands the file's statements to rewriteStatements. That
 * method recurses into `#if` clauses and sends each declaration of a listed kind, where the rule
 * applies, to rewriteDeclaration. Nodes are rebuilt only along changed paths: each level compares
 * pointers and returns its original node when nothing below changed.
 */
#include "rules/FileScopedDeclarationPrivacy.h"

#include <algorithm>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"
#include "syntax/Lexer.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

// Declarations of other kinds keep their modifiers as written.
constexpr NodeKind fileScopedKinds[] = {NodeKind::ClassDecl,    NodeKind::EnumDecl,   NodeKind::FunctionDecl,
                                        NodeKind::ProtocolDecl, NodeKind::StructDecl, NodeKind::TypeAliasDecl,
                                        NodeKind::VariableDecl};

}  // namespace

Node* FileScopedDeclarationPrivacy::visit(SourceFile node) {
  Node* statements = rewriteStatements(node.statements());
  return statements == node.statements() ? node
                                         : tree().withChild(node, SourceFile::Slot::statements, statements);
}

Node* FileScopedDeclarationPrivacy::rewriteStatements(CodeBlockItemList statements) {
  // The children are copied so that slots can be replaced while the original list stays available
  // for the pointer comparisons.
  std::vector<Node*> items(statements->children().begin(), statements->children().end());
  bool changed = false;
  for (Node*& item : items) {
    Node* decl = CodeBlockItem(item).item();
    Node* rewritten = decl;
    if (auto conditional = viewOf<IfConfigDecl>(decl)) {
      std::vector<Node*> clauses(conditional.clauses()->children().begin(),
                                 conditional.clauses()->children().end());
      for (Node*& clause : clauses) {
        auto elements = viewOf<CodeBlockItemList>(IfConfigClause(clause).elements());
        // Clauses whose elements are not a statement list keep them as they are; nested `#if`
        // blocks are handled by the recursion.
        if (Node* newElements = elements ? rewriteStatements(elements) : nullptr; newElements != elements)
          clause = tree().withChild(IfConfigClause(clause), IfConfigClause::Slot::elements, newElements);
      }
      // The clause list is rebuilt only when at least one clause pointer differs from the
      // original.
      if (!std::ranges::equal(clauses, conditional.clauses()->children()))
        rewritten = tree().withChild(conditional, IfConfigDecl::Slot::clauses,
                                     tree().makeNode(NodeKind::IfConfigClauseList, clauses));
    } else if (std::ranges::find(fileScopedKinds, decl->kind()) != std::end(fileScopedKinds) &&
               ruleApplies(*decl)) {
      rewritten = rewriteDeclaration(decl);
    }
    if (rewritten == decl) continue;
    item = tree().withChild(CodeBlockItem(item), CodeBlockItem::Slot::item, rewritten);
    changed = true;
  }
  return changed ? tree().makeNode(NodeKind::CodeBlockItemList, items) : statements.node();
}

Node* FileScopedDeclarationPrivacy::rewriteDeclaration(Node* decl) {
  // Any configured level other than private_ selects `fileprivate`.
  bool wantsPrivate = context.configuration.fileScopedDeclarationPrivacy.accessLevel == AccessLevel::private_;
  TokenKind wanted = wantsPrivate ? TokenKind::kw_private : TokenKind::kw_fileprivate;
  TokenKind unwanted = wantsPrivate ? TokenKind::kw_fileprivate : TokenKind::kw_private;
  DeclModifierList modifiers = modifiersOf(decl);
  std::vector<Node*> newModifiers;
  bool changed = false;
  for (DeclModifier modifier : modifiers) {
    Token* name = modifier.name();
    if (name->tokenKind() == unwanted) {
      // Each replaced modifier gets its own finding, anchored at that modifier.
      diagnose({wantsPrivate ? "replace 'fileprivate' with 'private' on file-scoped declarations"
                             : "replace 'private' with 'fileprivate' on file-scoped declarations"},
               modifier);
      // The new keyword token keeps the old token's leading and trailing trivia, so comments and
      // spacing around it survive.
      name = tree().makeToken(wanted, name->leadingTrivia().text(), Lexer::keywordText(wanted),
                              name->trailingTrivia().text());
      newModifiers.push_back(tree().withChild(modifier, DeclModifier::Slot::name, name));
      changed = true;
    } else {
      newModifiers.push_back(modifier);
    }
  }
  // A declaration without the unwanted keyword, such as `public func` or one without modifiers, is
  // returned as the same node.
  if (!changed) return decl;
  return tree().withChild(decl, modifiersSlot(decl),
                          tree().makeNode(NodeKind::DeclModifierList, newModifiers));
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(FileScopedDeclarationPrivacy)
