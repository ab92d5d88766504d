#pragma once

#include "prettyprint/LayoutTokenWriter.h"
#include "prettyprint/NodeSet.h"
#include "prettyprint/Token.h"
#include "syntax/Node.h"
#include "tresslo/Configuration.h"
#include "tresslo/Selection.h"

namespace tresslo {

namespace syntax {
class OperatorTable;
class Tree;
}  // namespace syntax

// What the construct families share while one stream is built: the writer, the configuration, the operator
// table, the tokens that close a delimited region, and the layouts more than one family applies.
class LayoutContext {
 public:
  LayoutContext(const Configuration& configuration, const Selection& selection,
                const syntax::OperatorTable& operatorTable, const syntax::Tree& tree);

  const Configuration& config;
  const syntax::OperatorTable& operatorTable;
  LayoutTokenWriter writer;
  // Tokens that close a delimited region for the stacking rules. Only tokens the walk has yet to reach are
  // asked about (what is decided there is queued around them), so marks stay once their token is passed.
  NodeSet closingDelimiterTokens;

  void layoutBraces(syntax::Token* leftBrace, syntax::Token* rightBrace, bool contentsEmpty,
                    bool resetBeforeLeftBrace = true,
                    NewlineBehavior afterLeftBrace = NewlineBehavior::elective());
  static bool bracesAreEmpty(syntax::Token* rightBrace, bool contentsEmpty);
  // `trailingComma` of each element is its last child when that child is a comma token.
  void markCommaRegion(syntax::Node* list, bool isCollection);
  // A list element that is a group of its own, followed by `break(same)` after its trailing comma.
  void layoutListElement(syntax::Node* element, syntax::Token* trailingComma);
  // `open(args)`: consistent when every argument goes on its own line once the list breaks.
  Token openArgumentsGroup() const;
};

}  // namespace tresslo
