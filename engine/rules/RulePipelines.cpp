#include "rules/RulePipelines.h"

#include "rules/LintPipeline.h"

namespace tresslo {

namespace {

// Whether a rule's pass reads node positions: to place its findings. (Where it applies is decided by the
// parsed source's positions, which rewriting does not change.)
bool readsPositions(const Context& context) { return context.findingEmitter.hasConsumer(); }

}  // namespace

syntax::Node* runFormatPipeline(Context& context, syntax::Tree& tree, syntax::Node* root,
                                const RuleSet& rules) {
  // Giving a rewritten tree its positions is a walk over all of it; it waits for a rule that reads them, and
  // happens at most once more at the end.
  bool positionsStale = false;
  for (const RuleType* type : rules.types()) {
    // A rule that is off applies nowhere, so its pass would change nothing.
    if (type->kind != RuleKind::Rewriting || !context.ruleIsOn(type->name)) continue;
    if (positionsStale && readsPositions(context)) {
      tree.setRoot(root);
      positionsStale = false;
    }
    auto rule = type->make(context, tree);
    syntax::Node* rewritten = static_cast<SyntaxFormatRule&>(*rule).rewrite(root);
    if (rewritten == root) continue;
    root = rewritten;
    positionsStale = true;
  }
  if (positionsStale) tree.setRoot(root);
  return root;
}

void runLintPipeline(Context& context, syntax::Tree& tree, syntax::Node* root, const RuleSet& rules) {
  LintPipeline(context, tree, rules).walk(root);
}

}  // namespace tresslo
