#include "rules/RulePipelines.h"

namespace tresslo {

// No rule is implemented yet: the rule list declares the 43 rules with their defaults, and both pipelines
// run none of them until the rules themselves exist.

syntax::Node* runFormatPipeline(Context&, syntax::Tree&, syntax::Node* root) { return root; }

void runLintPipeline(Context&, syntax::Node*) {}

}  // namespace tresslo
