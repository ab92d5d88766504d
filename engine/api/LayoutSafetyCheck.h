#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/InternalError.h"
#include "syntax/Node.h"

namespace tresslo {

// The printer may change only whitespace, trailing commas and the line breaks inside multi-line strings. This
// check lexes the printed text and compares its tokens with those of the tree it was printed from, and at every
// place where whitespace decides how Swift reads the code (an operator's fixity, a `<` touching the name before
// it, a `(`, `[` or closure starting a line after an expression, the space after `await` and its kin) compares
// the whitespace too, so that a layout fault can never reach a user's file as changed code.
// Returns the offset in `printed` of the first token that differs, or nothing when the code is the same.
std::optional<std::size_t> firstChangedToken(syntax::Node* root, std::string_view printed);

// Thrown instead of returning printed text that would change the code.
class LayoutChangedCodeError : public InternalError {
 public:
  explicit LayoutChangedCodeError(std::size_t offset);
};

}  // namespace tresslo
