#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "prettyprint/Token.h"

namespace tresslo {

namespace syntax {
class Token;
}

// The layout tokens that construct handlers queue before and after syntax tokens, held until the walk reaches
// those tokens. Only the tokens of constructs the walk is inside have queues at any time, so the table stays
// small however large the file; taken lists keep their storage for later queues, so queueing stops allocating
// once the first constructs are laid out.
class QueuedLayoutTokens {
 public:
  // Appends `tokens` to those queued before `token`.
  void addBefore(const syntax::Token* token, std::span<const Token> tokens);
  // Queues `tokens` after `token` as one group; groups come out latest first, each in its own order.
  void addAfter(const syntax::Token* token, std::span<const Token> tokens);
  // Replaces the contents of `out` with the tokens queued before / after `token`, and forgets them.
  void takeBefore(const syntax::Token* token, std::vector<Token>& out);
  void takeAfter(const syntax::Token* token, std::vector<Token>& out);

 private:
  static constexpr std::uint32_t noList = UINT32_MAX;
  struct Slot {
    const syntax::Token* token = nullptr;
    std::uint32_t before = noList;
    std::uint32_t after = noList;
  };

  std::size_t home(const syntax::Token* token) const;
  Slot* find(const syntax::Token* token);
  Slot& findOrInsert(const syntax::Token* token);
  void erase(Slot& slot);
  void grow();
  std::vector<Token>& listOf(std::uint32_t& list);
  void take(const syntax::Token* token, std::uint32_t Slot::*which, std::vector<Token>& out);

  // Open addressing with linear probing; the size is a power of two.
  std::vector<Slot> slots_ = std::vector<Slot>(64);
  std::size_t used_ = 0;
  std::vector<std::vector<Token>> lists_;
  std::vector<std::uint32_t> freeLists_;
};

}  // namespace tresslo
