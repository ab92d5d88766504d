#pragma once

#include "rules/RuleSet.h"
#include "syntax/Tree.h"

namespace tresslo {

// The rewriting rules of the set, one after another in alphabetical order, each over the whole tree the
// previous one returned; returns the new root. A rule that is off is refused at the root and changes nothing.
syntax::Node* runFormatPipeline(Context& context, syntax::Tree& tree, syntax::Node* root,
                                const RuleSet& rules = RuleSet::engine());

// Every rule of the set in one walk of the tree, reporting findings and changing nothing.
void runLintPipeline(Context& context, syntax::Tree& tree, syntax::Node* root,
                     const RuleSet& rules = RuleSet::engine());

}  // namespace tresslo
