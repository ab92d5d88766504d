#include "prettyprint/NodeSet.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "syntax/Tree.h"

namespace tresslo {
namespace {

// Inserts in random order over enough nodes to grow the table several times, clearing now and then; every
// node must then be a member exactly when a plain set says so, including after a clear that follows growth.
TEST(NodeSet, AgreesWithAPlainSetThroughGrowthAndClears) {
  syntax::Tree tree("");
  std::vector<const syntax::Node*> nodes;
  for (int i = 0; i < 2000; ++i) nodes.push_back(tree.makeMissingToken(syntax::TokenKind::identifier));

  NodeSet set;
  std::set<const syntax::Node*> expected;
  std::mt19937 random(11);
  for (int step = 0; step < 20'000; ++step) {
    const syntax::Node* node = nodes[random() % nodes.size()];
    if (random() % 3000 == 0) {
      set.clear();
      expected.clear();
    } else if (random() % 2) {
      set.insert(node);
      expected.insert(node);
    }
    ASSERT_EQ(set.contains(node), expected.contains(node)) << step;
  }
  for (const syntax::Node* node : nodes) EXPECT_EQ(set.contains(node), expected.contains(node));
  set.clear();
  for (const syntax::Node* node : nodes) EXPECT_FALSE(set.contains(node));
}

}  // namespace
}  // namespace tresslo
