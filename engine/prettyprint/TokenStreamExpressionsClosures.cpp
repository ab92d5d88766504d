// Layout of closures: bodies, signatures, parameters and capture lists.

#include "prettyprint/LayoutTokenShorthand.h"
#include "prettyprint/TokenStreamCreator.h"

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

syntax::VisitAction TokenStreamCreator::visit(ClosureExpr node) {
  // Erasing the entry both tests the mark and consumes it, so the mark forces this closure once
  // only.
  bool forced = forcedBreakingClosures_.erase(node) > 0;
  NewlineBehavior bodyNewlines =
      forced || node.statements().size() > 1 ? NewlineBehavior::soft() : NewlineBehavior::elective();
  if (ClosureSignature signature = node.signature()) {
    queueAfter(node.leftBrace(), {layout::lineBreak(BreakKind::open())});
    // The break after `in` has size 0 for an empty body, so `{ x in }` keeps no extra space.
    queueAfter(signature.inKeyword(),
               {layout::lineBreak(BreakKind::same(), node.statements().empty() ? 0 : 1, bodyNewlines)});
    queueBefore(node.rightBrace(), {layout::lineBreak(BreakKind::close())});
  } else {
    // The enclosing construct supplies the break before `{`.
    layoutBraces(node.leftBrace(), node.rightBrace(), node.statements().empty(), false, bodyNewlines);
  }
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(ClosureSignature node) {
  queueBefore(node->firstPresentToken(), {layout::open()});
  syntax::Node* parameters = node.parameterClause();
  // The attributes layout is told whether the signature has neither parameters nor a capture
  // clause.
  layoutAttributes(node.attributes(), !parameters && !node.capture());
  if (parameters) {
    if (ClosureCaptureClause capture = node.capture())
      queueAfter(capture.rightSquare(), {layout::lineBreak(BreakKind::same())});
    if (auto clause = viewOf<ClosureParameterClause>(parameters)) {
      // Keeping the output together groups `)` through the output's last token; the clause opens the group
      // before `)`. Closing it after that token, not before `in`, keeps a newline in front of `in` out of it.
      if (!clause.parameters().empty() && config_.prioritizeKeepingFunctionOutputTogether) {
        // This closes the group that the ClosureParameterClause handler opens before `)`. Empty
        // parameter lists always take the other branch.
        queueAfter(node.inKeyword()->previousToken(), {layout::close()});
      } else {
        queueBefore(clause.leftParen(), {layout::open()});
        queueAfter(clause.rightParen(), {layout::close()});
      }
      layoutParameterClause(clause, true);
    } else if (auto shorthand = viewOf<ClosureShorthandParameterList>(parameters);
               shorthand && !shorthand.empty()) {
      // Shorthand parameters such as `a, b` are wrapped in an arguments group; an empty list gets
      // none.
      queueBefore(shorthand->firstPresentToken(), {openArgumentsGroup()});
      queueAfter(shorthand->lastPresentToken(), {layout::close()});
    }
  }
  layoutEffectSpecifiers(node.effectSpecifiers());
  // A continuation break before `->` lets the return clause wrap.
  if (auto returnClause = node.returnClause()) queueBefore(returnClause.arrow(), {layout::lineBreak()});
  queueAfter(node->lastPresentToken(), {layout::close()});
  // A same-kind break before `in` lets `in` move to a new line together with the signature's other
  // same-kind breaks.
  queueBefore(node.inKeyword(), {layout::lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(ClosureParameterClause node) {
  // The condition must match the one in the ClosureSignature handler, so that this open always has
  // its close before `in`.
  if (!node.parameters().empty() && config_.prioritizeKeepingFunctionOutputTogether)
    queueBefore(node.rightParen(), {layout::open()});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(ClosureParameter node) {
  // The parameter is one group. The second name and the type can each wrap, and the break before
  // the second name is not forced by a newline in the source.
  queueBefore(node->firstPresentToken(), {layout::open()});
  layoutAttributes(node.attributes());
  queueBefore(node.secondName(),
              {layout::lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
  queueAfter(node.colon(), {layout::lineBreak()});
  if (syntax::Token* comma = node.trailingComma()) {
    // The group closes after the comma, so the comma stays with the parameter and the same-kind
    // break falls between parameters.
    queueAfter(comma, {layout::close(), layout::lineBreak(BreakKind::same())});
  } else {
    queueAfter(node->lastPresentToken(), {layout::close()});
  }
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(ClosureShorthandParameter node) {
  queueAfter(node.trailingComma(), {layout::lineBreak(BreakKind::same())});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(ClosureCaptureClause node) {
  // The brackets get zero-width open and close breaks around a group, so an unbroken list has no
  // padding inside `[` `]`.
  queueAfter(node.leftSquare(), {layout::lineBreak(BreakKind::open(), 0), layout::open()});
  queueBefore(node.rightSquare(), {layout::lineBreak(BreakKind::close(), 0), layout::close()});
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(ClosureCaptureList node) {
  markCommaRegion(node, false);
  return visitChildren;
}

syntax::VisitAction TokenStreamCreator::visit(ClosureCapture node) {
  queueBefore(node->firstPresentToken(), {layout::open()});
  // A capture specifier such as `weak` is followed by a continuation break.
  if (auto specifier = node.specifier()) queueAfter(specifier->lastPresentToken(), {layout::lineBreak()});
  if (syntax::Token* comma = node.trailingComma()) {
    // Unlike closure parameters, the group here closes before the comma, and the same-kind break
    // follows the comma.
    queueBefore(comma, {layout::close()});
    queueAfter(comma, {layout::lineBreak(BreakKind::same())});
  } else {
    queueAfter(node->lastPresentToken(), {layout::close()});
  }
  return visitChildren;
}

}  // namespace tresslo
