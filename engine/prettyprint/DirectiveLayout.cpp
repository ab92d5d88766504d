// Imports, operator and precedence group declarations, and conditional compilation blocks.

#include "prettyprint/DirectiveLayout.h"
#include "prettyprint/CallLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using namespace layout;

namespace {

// Each disabling control is queued before a construct's first token and paired with enableBreaking
// after its last, as the import and `#if` condition layouts below do. The `true` variant is the
// one used for conditions, which keep the user's own line breaks.
const Token disableBreaking = PrinterControlToken{PrinterControlKind::disableBreaking(false)};
const Token disableBreakingButKeepUserNewlines =
    PrinterControlToken{PrinterControlKind::disableBreaking(true)};
const Token enableBreaking = PrinterControlToken{PrinterControlKind::enableBreaking()};

}  // namespace

syntax::VisitAction DirectiveLayout::visit(syntax::ImportDecl node) {
  // An import is never broken, whatever its length.
  writer_.queueBefore(node->firstPresentToken(), {disableBreaking});
  // Attribute layout comes from the shared SignatureLayout and falls inside the unbreakable
  // region, since the disable control precedes the node's first present token.
  signatures_.layoutAttributes(node.attributes());
  writer_.queueAfter(node.importKeyword(), {space()});
  writer_.queueAfter(node.importKindSpecifier(), {space()});
  // Without this enable control, breaking would stay off for everything printed after the import.
  writer_.queueAfter(node->lastPresentToken(), {enableBreaking});
  return visitChildren;
}

syntax::VisitAction DirectiveLayout::visit(syntax::OperatorDecl node) {
  // Breaks after the fixity word and after `operator` let an operator declaration wrap between its
  // words.
  writer_.queueAfter(node.fixitySpecifier(), {lineBreak()});
  writer_.queueAfter(node.operatorKeyword(), {lineBreak()});
  return visitChildren;
}

syntax::VisitAction DirectiveLayout::visit(syntax::OperatorPrecedenceAndTypes node) {
  writer_.queueBefore(node.colon(), {space()});
  // The designated types after the colon form one indented group, opened here and closed after the
  // node's last token. A `same` break after each leading comma lets a long list wrap between
  // types.
  writer_.queueAfter(node.colon(), {lineBreak(BreakKind::open()), open()});
  writer_.queueAfter(node->lastPresentToken(), {lineBreak(BreakKind::close(), 0), close()});
  for (syntax::Node* designatedType : node.designatedTypes()->children())
    writer_.queueAfter(syntax::DesignatedType(designatedType).leadingComma(), {lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction DirectiveLayout::visit(syntax::PrecedenceGroupDecl node) {
  writer_.queueAfter(node.precedencegroupKeyword(), {lineBreak()});
  // A reset break follows the name, then an indented scope runs from `{` to `}`; the attribute
  // lines inside come from layoutPrecedenceGroupAttribute.
  writer_.queueAfter(node.name(), {lineBreak(BreakKind::reset())});
  writer_.queueAfter(node.leftBrace(), {lineBreak(BreakKind::open(), NewlineBehavior::soft())});
  writer_.queueBefore(node.rightBrace(), {lineBreak(BreakKind::close())});
  return visitChildren;
}

void DirectiveLayout::layoutPrecedenceGroupAttribute(syntax::Token* colon, syntax::Node* attribute) {
  // Opens an indented break after the colon and closes it after the attribute's last token, so a
  // long value wraps one level deeper than its label.
  writer_.queueAfter(colon, {lineBreak(BreakKind::open())});
  writer_.queueAfter(attribute->lastPresentToken(), {lineBreak(BreakKind::close(), NewlineBehavior::soft())});
}

syntax::VisitAction DirectiveLayout::visit(syntax::PrecedenceGroupRelation node) {
  layoutPrecedenceGroupAttribute(node.colon(), node);
  // Each trailing comma between group names offers a `same` break at the attribute's indentation.
  for (syntax::Node* name : node.precedenceGroups()->children())
    writer_.queueAfter(syntax::PrecedenceGroupName(name).trailingComma(), {lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction DirectiveLayout::visit(syntax::PrecedenceGroupAssignment node) {
  layoutPrecedenceGroupAttribute(node.colon(), node);
  return visitChildren;
}

syntax::VisitAction DirectiveLayout::visit(syntax::PrecedenceGroupAssociativity node) {
  layoutPrecedenceGroupAttribute(node.colon(), node);
  return visitChildren;
}

syntax::VisitAction DirectiveLayout::visit(syntax::IfConfigDecl node) {
  // A `same` break follows `#endif`, so the end of the block may stand on its own line.
  writer_.queueAfter(node.poundEndif(), {lineBreak(BreakKind::same(), 0)});
  return visitChildren;
}

syntax::VisitAction DirectiveLayout::visit(syntax::IfConfigClause node) {
  syntax::Token* keyword = node.poundKeyword();
  syntax::Node* condition = node.condition();
  // Only a clause with a condition gets a space after its keyword; `#else` is followed directly by
  // its body break.
  if (condition) writer_.queueAfter(keyword, {space()});

  bool indents = config_.indentConditionalCompilationBlocks;
  const Token bodyStart = lineBreak(indents ? BreakKind::open() : BreakKind::same());
  const Token bodyEnd = lineBreak(indents ? BreakKind::close() : BreakKind::same(), NewlineBehavior::soft());
  // The body opens after the condition, or after the keyword when there is no condition or the
  // condition has no present token.
  syntax::Token* header = condition ? condition->lastPresentToken() : keyword;
  if (!header) header = keyword;
  // The body scope opens here. Its closing break goes after the last element, else before the
  // token after the header (an empty body), else after the header itself when nothing follows.
  writer_.queueAfter(header, {bodyStart, open()});
  // The body always starts and ends on its own line, even when it is empty.
  if (syntax::Token* lastElement = node.elements() ? node.elements()->lastPresentToken() : nullptr)
    writer_.queueAfter(lastElement, {bodyEnd, close()});
  else if (syntax::Token* next = header->nextToken())
    writer_.queueBefore(next, {bodyEnd, close()});
  else
    writer_.queueAfter(header, {bodyEnd, close()});

  // Conditions are not broken but keep the user's line breaks.
  if (condition && condition->firstPresentToken() && !CallLayout::isInPostfixIfConfig(node)) {
    writer_.queueBefore(condition->firstPresentToken(), {disableBreakingButKeepUserNewlines});
    // Breaking resumes after the condition's last token, followed by a reset break ahead of the
    // body's own break.
    writer_.queueAfter(condition->lastPresentToken(), {enableBreaking, lineBreak(BreakKind::reset(), 0)});
  }
  return visitChildren;
}

}  // namespace tresslo
