#pragma once

#include "core/Context.h"
#include "syntax/Tree.h"

namespace tresslo {

// The rewriting rules, one after another in their fixed order, over the whole tree; returns the new root.
syntax::Node* runFormatPipeline(Context& context, syntax::Tree& tree, syntax::Node* root);

// Every rule in one walk of the tree, reporting findings and changing nothing.
void runLintPipeline(Context& context, syntax::Node* root);

}  // namespace tresslo
