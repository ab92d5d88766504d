// The declaration parts that several construct families lay out: attribute lists, parameter clauses and
// parameters, effect specifiers, accessor braces and a declaration's `where` clause.

#include "prettyprint/SignatureLayout.h"
#include "prettyprint/LayoutTokenShorthand.h"

namespace tresslo {

using namespace layout;

namespace {

struct ParenthesizedParameters {
  syntax::Token* leftParen = nullptr;
  syntax::Node* parameters = nullptr;
  syntax::Token* rightParen = nullptr;
};

template <class Clause>
bool readParameters(syntax::Node* node, ParenthesizedParameters& result) {
  auto clause = syntax::viewOf<Clause>(node);
  if (!clause) return false;
  result = {clause.leftParen(), clause.parameters(), clause.rightParen()};
  return true;
}

// Function, enum case and closure parameter clauses share one shape.
ParenthesizedParameters parametersOf(syntax::Node* clause) {
  ParenthesizedParameters result;
  readParameters<syntax::FunctionParameterClause>(clause, result) ||
      readParameters<syntax::EnumCaseParameterClause>(clause, result) ||
      readParameters<syntax::ClosureParameterClause>(clause, result);
  return result;
}

}  // namespace

void SignatureLayout::layoutAttributes(syntax::Node* attributes, bool suppressFinalBreak,
                                       bool separateByLineBreaks) {
  if (!attributes || !attributes->firstPresentToken()) return;
  const Token separator = lineBreak(
      BreakKind::same(), separateByLineBreaks ? NewlineBehavior::hard() : NewlineBehavior::elective());
  // The attributes of each clause of a `#if` are a list of their own whose end the `#if` layout breaks.
  auto layoutConditionalAttributes = [&](syntax::IfConfigDecl block) {
    for (syntax::Node* clause : block.clauses()->children()) {
      if (auto list = syntax::viewOf<syntax::AttributeList>(syntax::IfConfigClause(clause).elements()))
        layoutAttributes(list, true, separateByLineBreaks);
    }
  };

  writer_.queueBefore(attributes->firstPresentToken(), {open()});
  auto elements = attributes->children();
  if (auto onlyBlock = syntax::viewOf<syntax::IfConfigDecl>(elements.size() == 1 ? elements[0] : nullptr)) {
    layoutConditionalAttributes(onlyBlock);
  } else {
    for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
      if (auto block = syntax::viewOf<syntax::IfConfigDecl>(elements[i]))
        layoutConditionalAttributes(block);
      else
        writer_.queueAfter(elements[i]->lastPresentToken(), {separator});
    }
  }
  // After a `#if` block the line must end, since code cannot follow `#endif` on its line, but the break after
  // `#endif` may have ended it already: a hard break would add a blank line.
  bool endsWithBlock = !elements.empty() && syntax::viewOf<syntax::IfConfigDecl>(elements.back());
  if (suppressFinalBreak)
    writer_.queueAfter(attributes->lastPresentToken(), {close()});
  else if (endsWithBlock)
    writer_.queueAfter(attributes->lastPresentToken(),
                       {close(), lineBreak(BreakKind::same(), NewlineBehavior::soft())});
  else
    writer_.queueAfter(attributes->lastPresentToken(), {close(), separator});
}

void SignatureLayout::layoutParameterClause(syntax::Node* parameterClause, bool forceBreakBeforeRightParen) {
  ParenthesizedParameters clause = parametersOf(parameterClause);
  if (!clause.parameters || clause.parameters->childCount() == 0) return;
  writer_.queueAfter(clause.leftParen, {lineBreak(BreakKind::open(), 0), context_.openArgumentsGroup()});
  writer_.queueBefore(clause.rightParen,
                      {lineBreak(BreakKind::close(forceBreakBeforeRightParen), 0), close()});
}

void SignatureLayout::layoutEffectSpecifiers(syntax::Node* effectSpecifiers) {
  auto specifiers = syntax::viewOf<syntax::EffectSpecifiers>(effectSpecifiers);
  if (!specifiers) return;
  syntax::Token* asyncSpecifier = specifiers.asyncSpecifier();
  syntax::ThrowsClause throwsClause = specifiers.throwsClause();
  writer_.queueBefore(asyncSpecifier, {lineBreak()});
  if (throwsClause) writer_.queueBefore(throwsClause.throwsSpecifier(), {lineBreak()});
  // `async throws` stays together.
  if (asyncSpecifier && throwsClause) {
    writer_.queueBefore(asyncSpecifier, {open()});
    writer_.queueAfter(throwsClause->lastPresentToken(), {close()});
  }
}

void SignatureLayout::layoutAccessorBraces(syntax::Token* leftBrace, syntax::Node* accessors,
                                           syntax::Token* rightBrace) {
  // Unlike other brace blocks, a user's newline before the brace is honoured.
  writer_.queueBefore(leftBrace, {lineBreak(BreakKind::reset())});
  context_.layoutBraces(leftBrace, rightBrace, !accessors || accessors->childCount() == 0, false);
}

void SignatureLayout::layoutParameter(syntax::Node* parameter, syntax::Token* secondName,
                                      syntax::Token* colon, syntax::Token* trailingComma) {
  writer_.queueBefore(secondName, {lineBreak(BreakKind::continue_(), NewlineBehavior::elective(true))});
  writer_.queueAfter(colon, {lineBreak()});
  context_.layoutListElement(parameter, trailingComma);
}

void SignatureLayout::layoutDeclWhereClause(syntax::GenericWhereClause whereClause,
                                            syntax::Token* closeAfter) {
  writer_.queueBefore(whereClause->firstPresentToken(), {lineBreak(BreakKind::same()), open()});
  writer_.queueAfter(closeAfter, {close()});
}

}  // namespace tresslo
