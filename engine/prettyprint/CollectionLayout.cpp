// Layout of tuples and parenthesized expressions, array and dictionary literals, and key paths.

#include "prettyprint/CollectionLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using syntax::ArrayElementList;
using syntax::ArrayExpr;
using syntax::DictionaryElement;
using syntax::DictionaryElementList;
using syntax::DictionaryExpr;
using syntax::KeyPathComponent;
using syntax::KeyPathExpr;
using syntax::KeyPathSubscriptComponent;
using syntax::LabeledExpr;
using syntax::Node;
using syntax::TriviaKind;
using syntax::TriviaPiece;
using syntax::TupleExpr;
using syntax::viewOf;

namespace {

// Only line comments count; a block comment in the same trivia returns false.
bool containsLineComment(syntax::Trivia trivia) {
  for (TriviaPiece piece : trivia)
    if (piece.kind == TriviaKind::lineComment) return true;
  return false;
}

// True when a comment stands right in front of `token`, either in its own leading trivia or in the
// previous token's trailing trivia. A null token gives false.
bool commentPrecedes(syntax::Token* token) {
  if (!token) return false;
  syntax::Token* previous = token->previousToken();
  return token->leadingTrivia().containsComment() ||
         (previous && previous->trailingTrivia().containsComment());
}

// The trailing comma of a list element: its last child, when that is a comma present in the source.
syntax::Token* trailingCommaOf(Node* element) {
  // Only the last child is looked at. A comma that is missing from the source is not a trailing
  // comma, so this returns null.
  syntax::Token* last = syntax::asToken(element->child(element->childCount() - 1));
  return last && last->isPresent() && last->tokenKind() == syntax::TokenKind::comma ? last : nullptr;
}

}  // namespace

// ---- Tuples -----------------------------------------------------------------------------------------------

syntax::VisitAction CollectionLayout::visit(TupleExpr node) {
  auto elements = node.elements();
  // A single element is a parenthesized expression such as `(x)`. Its contents form one group with
  // no breaks around them, and `)` is recorded as a closing delimiter. An empty `()` matches
  // neither branch and gets nothing.
  if (elements.size() == 1) {
    writer_.queueAfter(node.leftParen(), {layout::open()});
    writer_.queueBefore(node.rightParen(), {layout::close()});
    context_.closingDelimiterTokens.insert(node.rightParen());
    // A comment that ends the line of `(` may stay there.
    syntax::Token* next = node.leftParen()->nextToken();
    if (containsLineComment(node.leftParen()->trailingTrivia()) ||
        (next && containsLineComment(next->leadingTrivia())))
      writer_.queueAfter(node.leftParen(), {layout::lineBreak(BreakKind::continue_(), 0)});
  } else if (elements.size() > 1) {
    // For two or more elements, as in `(a, b)`: an opening break and a group after `(`, a closing
    // break before `)`, and a same-kind break between elements.
    writer_.queueAfter(node.leftParen(), {layout::lineBreak(BreakKind::open(), 0), layout::open()});
    writer_.queueBefore(node.rightParen(), {layout::lineBreak(BreakKind::close(), 0), layout::close()});
    // Registered before the elements' closes, so each element's group closes ahead of the break.
    writer_.queueBetweenElements(elements, {layout::lineBreak(BreakKind::same())});
    // Each element is its own group. A break after a label's colon lets `label: value` split
    // there. Each present trailing comma is recorded as a closing delimiter.
    for (std::uint32_t i = 0; i < elements.size(); ++i) {
      LabeledExpr element = elements[i];
      if (!element) continue;  // unparsable text kept in the list
      writer_.queueBefore(element->firstPresentToken(), {layout::open()});
      writer_.queueAfter(element.colon(), {layout::lineBreak()});
      writer_.queueAfter(element->lastPresentToken(), {layout::close()});
      if (syntax::Token* comma = element.trailingComma()) context_.closingDelimiterTokens.insert(comma);
    }
  }
  return visitChildren;
}

// ---- Arrays and dictionaries ------------------------------------------------------------------------------

void CollectionLayout::layoutBracketedContents(syntax::Token* leftSquare, syntax::Token* rightSquare) {
  writer_.queueAfter(leftSquare, {layout::lineBreak(BreakKind::open(), 0), layout::open()});
  writer_.queueBefore(rightSquare, {layout::lineBreak(BreakKind::close(), 0), layout::close()});
}

// Shared by array and dictionary element lists. Every element gets a group and a break between it
// and the next, and the list is marked as a comma region with `true`, where tuples and parameter
// lists pass `false`.
void CollectionLayout::layoutCollectionElements(Node* elements) {
  writer_.queueBetweenElements(elements, {layout::lineBreak(BreakKind::same())});
  for (Node* element : elements->children()) {
    writer_.queueBefore(element->firstPresentToken(), {layout::open()});
    writer_.queueAfter(element->lastPresentToken(), {layout::close()});
    if (syntax::Token* comma = trailingCommaOf(element)) context_.closingDelimiterTokens.insert(comma);
  }
  context_.markCommaRegion(elements, true);
}

syntax::VisitAction CollectionLayout::visit(ArrayExpr node) {
  // Whether the brackets get breaks is left to bracesAreEmpty, which gets both the right bracket
  // and whether the list is empty.
  if (!LayoutContext::bracesAreEmpty(node.rightSquare(), node.elements().empty()))
    layoutBracketedContents(node.leftSquare(), node.rightSquare());
  return visitChildren;
}

syntax::VisitAction CollectionLayout::visit(ArrayElementList node) {
  layoutCollectionElements(node);
  return visitChildren;
}

// `[:]` has a colon for content; a comment before it or before `]` still opens the brackets.
syntax::VisitAction CollectionLayout::visit(DictionaryExpr node) {
  // The content is either the element list or the lone `:` of `[:]`. For `[:]`, viewOf gives a
  // null view, so hasElements is false.
  auto elements = viewOf<DictionaryElementList>(node.content());
  bool hasElements = elements && !elements.empty();
  // `[:]` with no comment before `:` or `]` gets no breaks. A comment in either place gets the
  // same breaks as a non-empty dictionary.
  if (hasElements || commentPrecedes(node.content()->firstPresentToken()) ||
      commentPrecedes(node.rightSquare()))
    layoutBracketedContents(node.leftSquare(), node.rightSquare());
  return visitChildren;
}

syntax::VisitAction CollectionLayout::visit(DictionaryElementList node) {
  // Each element gets a break after its key's colon, queued before the shared element layout adds
  // its groups.
  for (Node* element : node->children())
    writer_.queueAfter(DictionaryElement(element).colon(), {layout::lineBreak()});
  layoutCollectionElements(node);
  return visitChildren;
}

// ---- Key paths --------------------------------------------------------------------------------------------

syntax::VisitAction CollectionLayout::visit(KeyPathExpr node) {
  // The whole key path, from the backslash through its last token, is one group.
  writer_.queueBefore(node.backslash(), {layout::open()});
  writer_.queueAfter(node->lastPresentToken(), {layout::close()});
  return visitChildren;
}

// `\.name` is never split after the backslash.
syntax::VisitAction CollectionLayout::visit(KeyPathComponent node) {
  // A component's parent is the component list, and the list's parent is the key path. For
  // `\.name`, the first component of a path with no root gets no break. In `\Foo.bar`, the root
  // allows a break before `.bar`.
  auto keyPath = viewOf<KeyPathExpr>(node->parent()->parent());
  bool leadsRootlessPath = node->indexInParent() == 0 && keyPath && !keyPath.root();
  if (!leadsRootlessPath) writer_.queueBefore(node.period(), {layout::lineBreak(BreakKind::continue_(), 0)});
  return visitChildren;
}

syntax::VisitAction CollectionLayout::visit(KeyPathSubscriptComponent node) {
  Node* component = node->parent();
  // For `\A.[0].b`, the subscript `[0]` is not the last component, so `true` is passed. For
  // `\A.b[0]` it is the last one, so `false` is passed.
  bool isLastComponent = component->indexInParent() + 1 == component->parent()->childCount();
  expressions_.layoutCallArguments(node.arguments(), node.leftSquare(), node.rightSquare(), !isLastComponent);
  return visitChildren;
}

}  // namespace tresslo
