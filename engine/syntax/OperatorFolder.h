#pragma once

#include <functional>
#include <string>

#include "syntax/OperatorTable.h"
#include "syntax/Tree.h"

namespace tresslo::syntax {

struct FoldError {
  enum class Kind : std::uint8_t { unknownOperator, incomparableOperators, nonAssociativeOperators };
  Kind kind;
  Node* operatorNode;  // the operator the fold could not place by the table
  std::string message;
};

using FoldErrorHandler = std::function<void(const FoldError&)>;

// Replaces every SequenceExpr of the tree by nested InfixOperatorExpr,
// TernaryExpr, AsExpr and IsExpr nodes following the table. Where the table
// has no answer (unknown operator, groups without a relation, a
// non-associative group used twice) the error goes to `onError` and the fold
// groups to the left, so every sequence is folded. The tree's text is unchanged.
void foldOperators(Tree& tree, const OperatorTable& table, const FoldErrorHandler& onError = {});

}  // namespace tresslo::syntax
