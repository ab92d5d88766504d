#pragma once

#include <string_view>

#include "syntax/Node.h"
#include "syntax/Trivia.h"

namespace tresslo {

// Whether the trivia holds a comment that is exactly the printer's ignore directive: "tresslo-ignore", or
// "tresslo-ignore-file" when `wholeFile`. A line comment counts without its "//", a block comment without
// "/*" and "*/", both trimmed of spaces and tabs; documentation comments and directives naming rules do not.
bool hasFormatterIgnoreDirective(syntax::Trivia trivia, bool wholeFile);

// Whether `text` may hold any ignore directive, of the printer or of the rules. When the source of a tree
// does not, no node of the tree is ignored, and the per-node tests can be skipped.
bool mayHoldIgnoreDirective(std::string_view text);

// The same test over everything before the node's first token: the trailing trivia of the token before it and
// the first token's leading trivia.
bool hasFormatterIgnoreDirective(const syntax::Node& node, bool wholeFile);

}  // namespace tresslo
