#include "prettyprint/QueuedLayoutTokens.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "syntax/Tree.h"

namespace tresslo {
namespace {

std::vector<std::int32_t> sizesOf(const QueuedLayoutTokens& queued, QueuedLayoutTokens::Taken list) {
  std::vector<std::int32_t> sizes;
  queued.forEach(list, [&](const Token& token) { sizes.push_back(std::get<SpaceToken>(token).size); });
  return sizes;
}

std::vector<std::int32_t> sizesReleased(QueuedLayoutTokens& queued, QueuedLayoutTokens::Taken list) {
  std::vector<std::int32_t> sizes = sizesOf(queued, list);
  queued.release(list);
  return sizes;
}

std::vector<std::int32_t> takeBefore(QueuedLayoutTokens& queued, const syntax::Token* token) {
  return sizesReleased(queued, queued.takeBefore(token));
}

std::vector<std::int32_t> takeAfter(QueuedLayoutTokens& queued, const syntax::Token* token) {
  return sizesReleased(queued, queued.takeAfter(token));
}

TEST(QueuedLayoutTokens, BeforeKeepsQueueingOrderAndAfterGroupsComeOutLatestFirst) {
  syntax::Tree tree("");
  syntax::Token* token = tree.makeMissingToken(syntax::TokenKind::identifier);
  QueuedLayoutTokens queued;
  queued.addBefore(token, std::vector<Token>{SpaceToken{1}, SpaceToken{2}});
  queued.addBefore(token, std::vector<Token>{SpaceToken{3}});
  queued.addAfter(token, std::vector<Token>{SpaceToken{4}, SpaceToken{5}});
  queued.addAfter(token, std::vector<Token>{SpaceToken{6}, SpaceToken{7}});

  EXPECT_EQ(takeBefore(queued, token), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(takeAfter(queued, token), (std::vector<std::int32_t>{6, 7, 4, 5}));
  EXPECT_TRUE(takeAfter(queued, token).empty());
}

// Region ends are written ahead of every group queued after the same token, whenever they were queued; a
// token holding only region ends must still be found and freed.
TEST(QueuedLayoutTokens, RegionEndsComeOutAheadOfGroupsQueuedAfter) {
  syntax::Tree tree("");
  syntax::Token* token = tree.makeMissingToken(syntax::TokenKind::identifier);
  syntax::Token* onlyEnds = tree.makeMissingToken(syntax::TokenKind::identifier);
  QueuedLayoutTokens queued;
  // Region ends read as negative sizes: -1 for a collection's, -2 for another list's.
  auto describe = [&](QueuedLayoutTokens::Taken list) {
    std::vector<std::int32_t> sizes;
    queued.forEach(list, [&](const Token& queuedToken) {
      if (const auto* end = std::get_if<CommaDelimitedRegionEndToken>(&queuedToken))
        sizes.push_back(end->isCollection ? -1 : -2);
      else
        sizes.push_back(std::get<SpaceToken>(queuedToken).size);
    });
    queued.release(list);
    return sizes;
  };
  queued.addAfter(token, std::vector<Token>{SpaceToken{1}});
  queued.addRegionEnd(token, CommaDelimitedRegionEndToken{true});
  queued.addAfter(token, std::vector<Token>{SpaceToken{2}, SpaceToken{3}});
  queued.addRegionEnd(token, CommaDelimitedRegionEndToken{false});
  queued.addRegionEnd(onlyEnds, CommaDelimitedRegionEndToken{true});

  EXPECT_EQ(describe(queued.takeBoth(token).after), (std::vector<std::int32_t>{-2, -1, 2, 3, 1}));
  EXPECT_EQ(describe(queued.takeAfter(onlyEnds)), (std::vector<std::int32_t>{-1}));
  EXPECT_TRUE(describe(queued.takeAfter(onlyEnds)).empty());
  EXPECT_TRUE(describe(queued.takeAfter(token)).empty());
}

// A mark left on a token by a queue that is gone names a slot of the next queue that is free or another
// token's; neither may hand that token tokens it was never given.
TEST(QueuedLayoutTokens, IgnoresMarksLeftByAnEarlierQueue) {
  syntax::Tree tree("");
  syntax::Token* left = tree.makeMissingToken(syntax::TokenKind::identifier);
  syntax::Token* stale = tree.makeMissingToken(syntax::TokenKind::identifier);
  {
    QueuedLayoutTokens earlier;
    earlier.addBefore(left, std::vector<Token>{SpaceToken{1}});
    earlier.addBefore(stale, std::vector<Token>{SpaceToken{2}});
  }
  QueuedLayoutTokens queued;
  EXPECT_TRUE(takeBefore(queued, stale).empty());
  queued.addAfter(left, std::vector<Token>{SpaceToken{3}});
  queued.addAfter(tree.makeMissingToken(syntax::TokenKind::identifier), std::vector<Token>{SpaceToken{4}});
  EXPECT_TRUE(takeAfter(queued, stale).empty());
  queued.addBefore(stale, std::vector<Token>{SpaceToken{5}});
  EXPECT_EQ(takeAfter(queued, left), (std::vector<std::int32_t>{3}));
  EXPECT_EQ(takeBefore(queued, stale), (std::vector<std::int32_t>{5}));
}

// Queues and takes in random order over many tokens, so that slots are freed and handed to other tokens whose
// old marks still name them, and lists of up to six tokens fill and span the pooled chunks; every list must
// come out as a plain map of lists says, taken one side at a time or both at once. A list taken after a token
// is read only after the next operation, as the writer does, so its chunks must not serve later queueing.
TEST(QueuedLayoutTokens, AgreesWithAPlainMapUnderRandomQueueingAndTaking) {
  syntax::Tree tree("");
  std::vector<syntax::Token*> tokens;
  for (int i = 0; i < 3000; ++i) tokens.push_back(tree.makeMissingToken(syntax::TokenKind::identifier));

  QueuedLayoutTokens queued;
  std::map<const syntax::Token*, std::vector<std::int32_t>> before, after;
  std::mt19937 random(7);
  std::optional<std::pair<QueuedLayoutTokens::Taken, std::vector<std::int32_t>>> held;
  for (std::int32_t step = 0; step < 200'000; ++step) {
    if (held) {
      ASSERT_EQ(sizesOf(queued, held->first), held->second) << step;
      queued.release(held->first);
      held.reset();
    }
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
        ASSERT_EQ(takeBefore(queued, token), before[token]) << step;
        before.erase(token);
        break;
      case 3:
        ASSERT_EQ(takeAfter(queued, token), after[token]) << step;
        after.erase(token);
        break;
      case 4: {
        auto [takenBefore, takenAfter] = queued.takeBoth(token);
        held.emplace(takenAfter, after[token]);
        ASSERT_EQ(sizesReleased(queued, takenBefore), before[token]) << step;
        before.erase(token);
        after.erase(token);
        break;
      }
    }
  }
  if (held) queued.release(held->first);
  for (syntax::Token* token : tokens) {
    EXPECT_EQ(takeBefore(queued, token), before[token]);
    EXPECT_EQ(takeAfter(queued, token), after[token]);
  }
}

}  // namespace
}  // namespace tresslo
