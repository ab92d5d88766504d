// Layout of closures: bodies, signatures, parameters and capture lists.

#include "prettyprint/ClosureLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using syntax::ClosureCapture;
using syntax::ClosureCaptureClause;
using syntax::ClosureCaptureList;
using syntax::ClosureExpr;
using syntax::ClosureParameter;
using syntax::ClosureParameterClause;
using syntax::ClosureShorthandParameter;
using syntax::ClosureShorthandParameterList;
using syntax::ClosureSignature;
using syntax::viewOf;

// Erasing the closure from the set both reads and clears its mark, so the mark applies to one
// visit. A marked closure, or one with more than one statement, gets soft newlines for its body;
// any other closure gets elective ones.
syntax::VisitAction ClosureLayout::visit(ClosureExpr node) {
  bool forced = forcedBreakingClosures_.erase(node) > 0;
  NewlineBehavior bodyNewlines =
      forced || node.statements().size() > 1 ? NewlineBehavior::soft() : NewlineBehavior::elective();
  // With a signature, the body's indentation opens after `{`, the statements start after `in`, and
  // the break before `}` closes it. The break after `in` has 0 as its second argument when the
  // body is empty and 1 otherwise.
  if (ClosureSignature signature = node.signature()) {
    writer_.queueAfter(node.leftBrace(), {layout::lineBreak(BreakKind::open())});
    writer_.queueAfter(
        signature.inKeyword(),
        {layout::lineBreak(BreakKind::same(), node.statements().empty() ? 0 : 1, bodyNewlines)});
    writer_.queueBefore(node.rightBrace(), {layout::lineBreak(BreakKind::close())});
  } else {
    // The enclosing construct supplies the break before `{`.
    context_.layoutBraces(node.leftBrace(), node.rightBrace(), node.statements().empty(), false,
                          bodyNewlines);
  }
  return visitChildren;
}

// The whole signature, from its first token through its last (queued at 126), is one group. The
// attributes' flag is true only when there is neither a parameter list nor a capture clause after
// them.
syntax::VisitAction ClosureLayout::visit(ClosureSignature node) {
  writer_.queueBefore(node->firstPresentToken(), {layout::open()});
  syntax::Node* parameters = node.parameterClause();
  signatures_.layoutAttributes(node.attributes(), !parameters && !node.capture());
  if (parameters) {
    // The break after `]` is queued only when parameters follow the capture clause, so that the
    // two can split.
    if (ClosureCaptureClause capture = node.capture())
      writer_.queueAfter(capture.rightSquare(), {layout::lineBreak(BreakKind::same())});
    if (auto clause = viewOf<ClosureParameterClause>(parameters)) {
      // Keeping the output together groups `)` through the output's last token; the clause opens the group
      // before `)`. Closing it after that token, not before `in`, keeps a newline in front of `in` out of it.
      if (!clause.parameters().empty() && config_.prioritizeKeepingFunctionOutputTogether) {
        writer_.queueAfter(node.inKeyword()->previousToken(), {layout::close()});
      } else {
        writer_.queueBefore(clause.leftParen(), {layout::open()});
        writer_.queueAfter(clause.rightParen(), {layout::close()});
      }
      signatures_.layoutParameterClause(clause, true);
    } else if (auto shorthand = viewOf<ClosureShorthandParameterList>(parameters);
               shorthand && !shorthand.empty()) {
      // Shorthand names such as `a, b` are wrapped in the context's argument group. An empty list
      // gets no group.
      writer_.queueBefore(shorthand->firstPresentToken(), {context_.openArgumentsGroup()});
      writer_.queueAfter(shorthand->lastPresentToken(), {layout::close()});
    }
  }
  signatures_.layoutEffectSpecifiers(node.effectSpecifiers());
  if (auto returnClause = node.returnClause())
    writer_.queueBefore(returnClause.arrow(), {layout::lineBreak()});
  writer_.queueAfter(node->lastPresentToken(), {layout::close()});
  writer_.queueBefore(node.inKeyword(), {layout::lineBreak(BreakKind::same())});
  return visitChildren;
}

// Pairs with the `close` that visit(ClosureSignature) queues after the token before `in`. Both use
// the same two conditions, so the `open` and the `close` are queued together or not at all.
syntax::VisitAction ClosureLayout::visit(ClosureParameterClause node) {
  if (!node.parameters().empty() && config_.prioritizeKeepingFunctionOutputTogether)
    writer_.queueBefore(node.rightParen(), {layout::open()});
  return visitChildren;
}

// Each parameter is one group. The comma closes it before the break after the comma, so the comma
// stays on the parameter's line. The last parameter closes after its own last token.
syntax::VisitAction ClosureLayout::visit(ClosureParameter node) {
  writer_.queueBefore(node->firstPresentToken(), {layout::open()});
  signatures_.layoutAttributes(node.attributes());
  writer_.queueBefore(node.secondName(),
                      {layout::lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
  writer_.queueAfter(node.colon(), {layout::lineBreak()});
  if (syntax::Token* comma = node.trailingComma()) {
    writer_.queueAfter(comma, {layout::close(), layout::lineBreak(BreakKind::same())});
  } else {
    writer_.queueAfter(node->lastPresentToken(), {layout::close()});
  }
  return visitChildren;
}

// Shorthand names get only a break after each comma, with no group around each name.
syntax::VisitAction ClosureLayout::visit(ClosureShorthandParameter node) {
  writer_.queueAfter(node.trailingComma(), {layout::lineBreak(BreakKind::same())});
  return visitChildren;
}

// Same pattern as tuples and array literals: an opening break and a group after `[`, and a closing
// break and a close before `]`, both with 0 as the second argument.
syntax::VisitAction ClosureLayout::visit(ClosureCaptureClause node) {
  writer_.queueAfter(node.leftSquare(), {layout::lineBreak(BreakKind::open(), 0), layout::open()});
  writer_.queueBefore(node.rightSquare(), {layout::lineBreak(BreakKind::close(), 0), layout::close()});
  return visitChildren;
}

syntax::VisitAction ClosureLayout::visit(ClosureCaptureList node) {
  context_.markCommaRegion(node, false);
  return visitChildren;
}

// Each capture is one group, with a break after a specifier such as `weak`. Unlike a closure
// parameter, the group closes before the comma, and the break after the comma comes after that
// close.
syntax::VisitAction ClosureLayout::visit(ClosureCapture node) {
  writer_.queueBefore(node->firstPresentToken(), {layout::open()});
  if (auto specifier = node.specifier())
    writer_.queueAfter(specifier->lastPresentToken(), {layout::lineBreak()});
  if (syntax::Token* comma = node.trailingComma()) {
    writer_.queueBefore(comma, {layout::close()});
    writer_.queueAfter(comma, {layout::lineBreak(BreakKind::same())});
  } else {
    writer_.queueAfter(node->lastPresentToken(), {layout::close()});
  }
  return visitChildren;
}

}  // namespace tresslo
