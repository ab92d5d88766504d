#pragma once

#include <string>

#include "syntax/Node.h"

namespace tresslo::syntax {

// Checks the invariants every tree keeps: parent and index links, required
// children present, lengths and positions consistent with the children, each
// node's kind summary holding its own kind and its children's.
// Returns an empty string for a sound tree, else a description of the first fault.
std::string verifyTree(const Node& root);

}  // namespace tresslo::syntax
