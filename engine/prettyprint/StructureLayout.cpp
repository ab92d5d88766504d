// Layout of the file as a whole, of statement and member lists, and of text the parser could not place.

#include "prettyprint/StructureLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using namespace layout;

syntax::VisitAction StructureLayout::visit(syntax::SourceFile node) {
  if (writer_.isIgnoredFile(node)) {
    writer_.emit(
        VerbatimToken{std::make_shared<const Verbatim>(node->text(), Verbatim::IndentingBehavior::none)});
    return skipChildren;
  }
  const Token lineEnd = lineBreak(BreakKind::same(), NewlineBehavior::soft());
  writer_.queueAfter(node.shebang(), {lineEnd});
  writer_.queueAfter(node.endOfFile(), {lineEnd});
  return visitChildren;
}

syntax::VisitAction StructureLayout::visit(syntax::CodeBlockItemList node) {
  layoutItemList(node);
  return visitChildren;
}

syntax::VisitAction StructureLayout::visit(syntax::MemberBlockItemList node) {
  layoutItemList(node);
  return visitChildren;
}

syntax::VisitAction StructureLayout::visit(syntax::CodeBlockItem node) { return visitItem(node); }

syntax::VisitAction StructureLayout::visit(syntax::MemberBlockItem node) { return visitItem(node); }

syntax::VisitAction StructureLayout::visit(syntax::UnexpectedNodes node) {
  writer_.emitNodeVerbatim(node, Verbatim::IndentingBehavior::allLines);
  return skipChildren;
}

// Every statement and member is a group of its own followed by a newline; statements joined by semicolons
// stay on one line when existing line breaks are respected.
void StructureLayout::layoutItemList(syntax::Node* list) {
  auto items = list->children();
  for (std::size_t i = 0; i < items.size(); ++i) {
    syntax::Node* item = items[i];
    if (writer_.isIgnored(item)) continue;
    syntax::Token* last = item->lastPresentToken();
    bool semicolon = last && last->tokenKind() == syntax::TokenKind::semicolon;
    bool isLast = i + 1 == items.size();
    NewlineBehavior newlines = isLast || (semicolon && config_.respectsExistingLineBreaks)
                                   ? NewlineBehavior::elective()
                                   : NewlineBehavior::soft();
    writer_.queueBefore(item->firstPresentToken(), {open()});
    writer_.queueAfter(last, {close(), lineBreak(BreakKind::reset(), semicolon ? 1 : 0, newlines)});
  }
}

syntax::VisitAction StructureLayout::visitItem(syntax::Node* item) {
  if (writer_.isIgnored(item)) {
    writer_.emitIgnoredNode(item);
    return skipChildren;
  }
  // All branches of a statement-level if ... else if ... else break alike.
  if (auto statement = syntax::viewOf<syntax::ExpressionStmt>(item->child(0))) {
    if (auto ifExpression = syntax::viewOf<syntax::IfExpr>(statement.expression())) {
      writer_.queueBefore(ifExpression.conditions()->firstPresentToken(),
                          {open(GroupBreakStyle::consistent)});
      writer_.queueAfter(ifExpression->lastPresentToken(), {close()});
    }
  }
  return visitChildren;
}

}  // namespace tresslo
