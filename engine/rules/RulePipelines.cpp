#include "rules/RulePipelines.h"

#include "rules/LintPipeline.h"

namespace tresslo {

syntax::Node* runFormatPipeline(Context& context, syntax::Tree& tree, syntax::Node* root,
                                const RuleSet& rules) {
  for (const RuleType* type : rules.types()) {
    if (type->kind != RuleKind::Rewriting) continue;
    auto rule = type->make(context, tree);
    syntax::Node* rewritten = static_cast<SyntaxFormatRule&>(*rule).rewrite(root);
    if (rewritten == root) continue;
    // Positions are refreshed so that the next rule's selection and ignore tests see the rewritten tree.
    tree.setRoot(rewritten);
    root = rewritten;
  }
  return root;
}

void runLintPipeline(Context& context, syntax::Tree& tree, syntax::Node* root, const RuleSet& rules) {
  LintPipeline(context, tree, rules).walk(root);
}

}  // namespace tresslo
