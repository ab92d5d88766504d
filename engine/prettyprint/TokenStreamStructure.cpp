// Layout of the file as a whole, of statement and member lists, and of text the parser could not place.

#include "prettyprint/TokenStreamCreator.h"

namespace tresslo {

namespace {

bool endsWithSemicolon(syntax::Node* item) {
  syntax::Token* last = item->lastPresentToken();
  return last && last->tokenKind() == syntax::TokenKind::semicolon;
}

}  // namespace

bool TokenStreamCreator::visitConstruct(syntax::Node* node) {
  using syntax::NodeKind;
  switch (node->kind()) {
    case NodeKind::SourceFile: return visitSourceFile(syntax::SourceFile(node));
    case NodeKind::CodeBlockItemList:
    case NodeKind::MemberBlockItemList: layoutItemList(node); return true;
    case NodeKind::CodeBlockItem:
    case NodeKind::MemberBlockItem: return visitItem(node);
    case NodeKind::UnexpectedNodes: emitNodeVerbatim(node, Verbatim::IndentingBehavior::allLines); return false;
    default: return true;
  }
}

bool TokenStreamCreator::visitSourceFile(syntax::SourceFile node) {
  if (hasIgnoreDirective(node, true)) {
    emit(VerbatimToken{std::make_shared<const Verbatim>(node->text(), Verbatim::IndentingBehavior::none)});
    return false;
  }
  const Token lineEnd = BreakToken{BreakKind::same(), 1, NewlineBehavior::soft()};
  queueAfter(node.shebang(), {lineEnd});
  queueAfter(node.endOfFile(), {lineEnd});
  return true;
}

// Every statement and member is a group of its own followed by a newline; statements joined by semicolons stay
// on one line when existing line breaks are respected.
void TokenStreamCreator::layoutItemList(syntax::Node* list) {
  auto items = list->children();
  for (std::size_t i = 0; i < items.size(); ++i) {
    syntax::Node* item = items[i];
    if (hasIgnoreDirective(item, false)) continue;
    bool semicolon = endsWithSemicolon(item);
    bool isLast = i + 1 == items.size();
    NewlineBehavior newlines = isLast || (semicolon && config_.respectsExistingLineBreaks)
                                   ? NewlineBehavior::elective()
                                   : NewlineBehavior::soft();
    queueBefore(item->firstPresentToken(), {OpenToken{GroupBreakStyle::inconsistent}});
    queueAfter(item->lastPresentToken(), {CloseToken{}, BreakToken{BreakKind::reset(), semicolon ? 1 : 0, newlines}});
  }
}

bool TokenStreamCreator::visitItem(syntax::Node* item) {
  if (hasIgnoreDirective(item, false)) {
    emitIgnoredNode(item);
    return false;
  }
  // All branches of a statement-level if ... else if ... else break alike.
  if (auto statement = syntax::viewOf<syntax::ExpressionStmt>(item->child(0))) {
    if (auto ifExpression = syntax::viewOf<syntax::IfExpr>(statement.expression())) {
      queueBefore(ifExpression.conditions()->firstPresentToken(), {OpenToken{GroupBreakStyle::consistent}});
      queueAfter(ifExpression->lastPresentToken(), {CloseToken{}});
    }
  }
  return true;
}

}  // namespace tresslo
