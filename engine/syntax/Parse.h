#pragma once

#include <string_view>

#include "syntax/ExperimentalFeatures.h"
#include "syntax/Tree.h"

namespace tresslo::syntax {

// Parses Swift source into a lossless tree: the root's text is `source` byte
// for byte, whatever the input. Problems become missing tokens, unexpected
// nodes and diagnostics (sorted by offset) on the tree. Operator sequences are
// left unfolded (see foldOperators).
Tree parse(std::string_view source, const ExperimentalFeatures& features = {});

}  // namespace tresslo::syntax
