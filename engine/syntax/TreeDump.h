#pragma once

#include <ostream>

#include "syntax/Node.h"

namespace tresslo::syntax {

// Writes `node` as an indented outline: each node with its kind under the
// name of the slot that holds it, each token with its kind, text and trivia.
void dumpTree(const Node& node, std::ostream& out);

}  // namespace tresslo::syntax
