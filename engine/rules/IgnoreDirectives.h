#pragma once

#include "syntax/Node.h"
#include "syntax/Trivia.h"

namespace tresslo {

// Whether the trivia holds a comment that is exactly the printer's ignore directive: "tresslo-ignore", or
// "tresslo-ignore-file" when `wholeFile`. A line comment counts without its "//", a block comment without
// "/*" and "*/", both trimmed of spaces and tabs; documentation comments and directives naming rules do not.
bool hasFormatterIgnoreDirective(syntax::Trivia trivia, bool wholeFile);

// The same test over everything before the node's first token: the trailing trivia of the token before it and
// the first token's leading trivia.
bool hasFormatterIgnoreDirective(const syntax::Node& node, bool wholeFile);

}  // namespace tresslo
