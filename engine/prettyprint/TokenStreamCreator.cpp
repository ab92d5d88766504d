/*
 * Builds the layout-token stream for a syntax tree by walking it and handing each node to a
 * construct family. buildStream first runs the comment-moving rewrite, then makes a creator whose
 * context owns the writer, walks the rewritten root, and returns the writer's finished stream. At
 * compile time, concepts find which families declare visit or visitPost for each node view type.
 * kindsHandled turns that into two kind sets, so the walk calls the dispatch hooks only for
 * handled kinds. Tokens go straight to the writer; for any other node, the one family that handles
 * its kind decides whether its children are walked.
 */
#include "prettyprint/TokenStreamCreator.h"

#include <type_traits>

#include "prettyprint/CommentMovingRewriter.h"
#include "syntax/Tree.h"

namespace tresslo {

namespace {

// A family lays out the kinds it declares a handler for with exactly that view type, so no conversion hands
// it another kind.
template <class Family, class View>
concept VisitsKind = requires {
  static_cast<syntax::VisitAction (Family::*)(View)>(&Family::visit);
};
// This is the same exact-signature test as VisitsKind, but for a visitPost that returns void.
template <class Family, class View>
concept VisitsKindAfterChildren = requires {
  static_cast<void (Family::*)(View)>(&Family::visitPost);
};

// The action of the one family that lays out `view`'s kind; the children of a kind no family lays out are
// walked.
template <class View, class... Families>
syntax::VisitAction visitInFamily(View view, Families&... families) {
  // The fold counts the families whose visit matches View exactly. If a second family also handles
  // the kind, compilation stops instead of one handler silently overriding the other.
  static_assert((int{VisitsKind<Families, View>} + ... + 0) <= 1,
                "two construct families lay out one node kind");
  // This default applies when no family handles the kind, so its children are still walked.
  syntax::VisitAction action = syntax::VisitAction::visitChildren;
  auto ask = [&](auto& family) {
    // if constexpr keeps the call out of families that have no handler for View, so they are never
    // instantiated with it.
    if constexpr (VisitsKind<std::remove_reference_t<decltype(family)>, View>) action = family.visit(view);
  };
  (ask(families), ...);
  return action;
}

template <class View, class... Families>
void visitPostInFamily(View view, Families&... families) {
  static_assert((int{VisitsKindAfterChildren<Families, View>} + ... + 0) <= 1,
                "two construct families finish one node kind");
  auto ask = [&](auto& family) {
    if constexpr (VisitsKindAfterChildren<std::remove_reference_t<decltype(family)>, View>)
      family.visitPost(view);
  };
  (ask(families), ...);
}

// The kinds some family lays out, tokens included, and those some family finishes: the walk calls the
// dispatch hooks for these alone.
template <class... Families>
std::pair<syntax::NodeKindSet, syntax::NodeKindSet> kindsHandled(const std::tuple<Families&...>&) {
  syntax::NodeKindSet visited, finished;
  // Tokens are always marked as visited, so that dispatchVisit receives every token and can pass
  // it to the writer.
  visited.set(static_cast<std::size_t>(syntax::NodeKind::Token));
// NodeKinds.def expands NODE once per node kind. Each bit is set when at least one family declares
// the matching handler.
#define NODE(Kind, category)                                                                               \
  visited[static_cast<std::size_t>(syntax::NodeKind::Kind)] = (VisitsKind<Families, syntax::Kind> || ...); \
  finished[static_cast<std::size_t>(syntax::NodeKind::Kind)] =                                             \
      (VisitsKindAfterChildren<Families, syntax::Kind> || ...);
// Collection kinds are tested like any other node; their element type plays no part.
#define COLLECTION(Kind, category, element) NODE(Kind, category)
#include "syntax/NodeKinds.def"
  return {visited, finished};
}

}  // namespace

// Members are built in the header's declaration order, not in the order of this list. That order
// places each family after the families it receives.
TokenStreamCreator::TokenStreamCreator(const Configuration& configuration, const Selection& selection,
                                       const syntax::OperatorTable& operatorTable, const syntax::Tree& tree)
    : context_(configuration, selection, operatorTable, tree),
      signatures_(context_),
      expressions_(context_),
      closures_(context_, signatures_),
      calls_(context_, expressions_, signatures_, closures_),
      operators_(context_, expressions_),
      collections_(context_, expressions_),
      strings_(context_, expressions_),
      declarations_(context_, signatures_),
      variables_(context_, expressions_, signatures_),
      directives_(context_, signatures_),
      attributes_(context_, expressions_),
      types_(context_, signatures_),
      statements_(context_, expressions_, variables_),
      switches_(context_),
      structure_(context_) {
  // The sets depend only on the family types, so they are computed once and shared by every
  // creator.
  static const auto handled = kindsHandled(handlingFamilies());
  visitOnly(handled.first, handled.second);
}

TokenStream TokenStreamCreator::buildStream(syntax::Tree& tree, syntax::Node* root,
                                            const Configuration& configuration, const Selection& selection,
                                            const syntax::OperatorTable& operatorTable) {
  // The rewrite may return a different node. The tree's root is replaced only when the stream
  // covers the whole tree, so a subtree rewrite leaves the tree's root alone.
  syntax::Node* rewritten = CommentMovingRewriter(tree, selection).rewrite(root);
  if (rewritten != root && root == tree.root()) tree.setRoot(rewritten);
  // The creator is built after the rewrite, so its context refers to the tree that now holds the
  // moved comments.
  TokenStreamCreator creator(configuration, selection, operatorTable, tree);
  creator.walk(rewritten);
  return creator.context_.writer.finish();
}

syntax::VisitAction TokenStreamCreator::dispatchVisit(syntax::Node* node) {
  return syntax::withView(node, [this](auto view) {
    if constexpr (std::is_same_v<decltype(view), syntax::Token*>) {
      // A token is written the moment the walk reaches it, together with whatever the families
      // queued around it.
      context_.writer.write(view);
      return syntax::VisitAction::skipChildren;
    } else {
      auto action = std::apply([view](auto&... families) { return visitInFamily(view, families...); },
                               handlingFamilies());
      // When a family skips a node's children, the writer is told through passOver before the skip
      // is returned.
      if (action == syntax::VisitAction::skipChildren) context_.writer.passOver();
      return action;
    }
  });
}

// The after-children hook does nothing for tokens, since they are fully handled in dispatchVisit.
void TokenStreamCreator::dispatchVisitPost(syntax::Node* node) {
  syntax::withView(node, [this](auto view) {
    if constexpr (!std::is_same_v<decltype(view), syntax::Token*>)
      std::apply([view](auto&... families) { visitPostInFamily(view, families...); }, handlingFamilies());
  });
}

}  // namespace tresslo
