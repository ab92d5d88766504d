#include "prettyprint/QueuedLayoutTokens.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "syntax/Tree.h"

namespace tresslo {
namespace {

std::vector<std::int32_t> sizesOf(const std::vector<Token>& tokens) {
  std::vector<std::int32_t> sizes;
  for (const Token& token : tokens) sizes.push_back(std::get<SpaceToken>(token).size);
  return sizes;
}

TEST(QueuedLayoutTokens, BeforeKeepsQueueingOrderAndAfterGroupsComeOutLatestFirst) {
  syntax::Tree tree("");
  syntax::Token* token = tree.makeMissingToken(syntax::TokenKind::identifier);
  QueuedLayoutTokens queued;
  queued.addBefore(token, std::vector<Token>{SpaceToken{1}, SpaceToken{2}});
  queued.addBefore(token, std::vector<Token>{SpaceToken{3}});
  queued.addAfter(token, std::vector<Token>{SpaceToken{4}, SpaceToken{5}});
  queued.addAfter(token, std::vector<Token>{SpaceToken{6}, SpaceToken{7}});

  std::vector<Token> taken{SpaceToken{99}};
  queued.takeBefore(token, taken);
  EXPECT_EQ(sizesOf(taken), (std::vector<std::int32_t>{1, 2, 3}));
  queued.takeAfter(token, taken);
  EXPECT_EQ(sizesOf(taken), (std::vector<std::int32_t>{6, 7, 4, 5}));
  queued.takeAfter(token, taken);
  EXPECT_TRUE(taken.empty());
}

// Queues and takes in random order over many tokens, so that probe runs wrap around the table, grow it and
// lose entries in their middle, and lists of up to six tokens fill and span the pooled chunks; every list must
// come out as a plain map of lists says, taken one side at a time or both at once.
TEST(QueuedLayoutTokens, AgreesWithAPlainMapUnderRandomQueueingAndTaking) {
  syntax::Tree tree("");
  std::vector<syntax::Token*> tokens;
  for (int i = 0; i < 3000; ++i) tokens.push_back(tree.makeMissingToken(syntax::TokenKind::identifier));

  QueuedLayoutTokens queued;
  std::map<const syntax::Token*, std::vector<std::int32_t>> before, after;
  std::mt19937 random(7);
  std::vector<Token> taken;
  for (std::int32_t step = 0; step < 200'000; ++step) {
    syntax::Token* token = tokens[random() % (step < 100'000 ? tokens.size() : 300)];
    switch (random() % 5) {
      case 0:
      case 1: {
        std::vector<Token> group;
        std::vector<std::int32_t> sizes;
        for (std::int32_t i = 0, count = 1 + static_cast<std::int32_t>(random() % 6); i < count; ++i) {
          group.push_back(SpaceToken{step * 8 + i});
          sizes.push_back(step * 8 + i);
        }
        if (random() % 2) {
          queued.addBefore(token, group);
          before[token].insert(before[token].end(), sizes.begin(), sizes.end());
        } else {
          queued.addAfter(token, group);
          after[token].insert(after[token].begin(), sizes.begin(), sizes.end());
        }
        break;
      }
      case 2:
        queued.takeBefore(token, taken);
        ASSERT_EQ(sizesOf(taken), before[token]) << step;
        before.erase(token);
        break;
      case 3:
        queued.takeAfter(token, taken);
        ASSERT_EQ(sizesOf(taken), after[token]) << step;
        after.erase(token);
        break;
      case 4: {
        std::vector<Token> takenAfter{SpaceToken{99}};
        queued.takeBoth(token, taken, takenAfter);
        ASSERT_EQ(sizesOf(taken), before[token]) << step;
        ASSERT_EQ(sizesOf(takenAfter), after[token]) << step;
        before.erase(token);
        after.erase(token);
        break;
      }
    }
  }
  for (syntax::Token* token : tokens) {
    queued.takeBefore(token, taken);
    EXPECT_EQ(sizesOf(taken), before[token]);
    queued.takeAfter(token, taken);
    EXPECT_EQ(sizesOf(taken), after[token]);
  }
}

}  // namespace
}  // namespace tresslo
