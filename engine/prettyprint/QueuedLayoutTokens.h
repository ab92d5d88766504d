#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "prettyprint/Token.h"

namespace tresslo {

namespace syntax {
class Token;
}

// The layout tokens that construct handlers queue before and after syntax tokens, held until the walk reaches
// those tokens. Queued tokens live in small chunks of one pool, linked into a list per syntax token and side;
// taken chunks go back to the pool, so memory follows the tokens queued at once, and queueing stops allocating
// once the pool has grown to that. A member chain queues the tokens of all its components before the walk
// reaches any of them; each queue costs the same however many others are waiting.
class QueuedLayoutTokens {
 public:
  // Appends `tokens` to those queued before `token`.
  void addBefore(const syntax::Token* token, std::span<const Token> tokens);
  // Queues `tokens` after `token` as one group; groups come out latest first, each in its own order.
  void addAfter(const syntax::Token* token, std::span<const Token> tokens);
  // A list taken out of the queue. Its tokens stay in the pool, untouched by later queueing, until released:
  // the tokens after a syntax token are written once the walk reaches the next one.
  class Taken {
    friend class QueuedLayoutTokens;
    std::uint32_t first_ = UINT32_MAX;
  };

  // Take the tokens queued before / after `token`.
  Taken takeBefore(const syntax::Token* token);
  Taken takeAfter(const syntax::Token* token);
  // Both at once, with one lookup: what writing a syntax token takes.
  struct TakenBoth {
    Taken before;
    Taken after;
  };
  TakenBoth takeBoth(const syntax::Token* token);
  // Calls `visit` with each token of a taken list, in order.
  template <class Visit>
  void forEach(Taken list, Visit&& visit) const {
    for (std::uint32_t chunk = list.first_; chunk != none; chunk = chunks_[chunk].next)
      for (std::uint8_t i = 0; i < chunks_[chunk].count; ++i) visit(chunks_[chunk].tokens[i]);
  }
  // Returns the list's chunks to the pool.
  void release(Taken& list);

 private:
  static constexpr std::uint32_t none = UINT32_MAX;
  struct Chunk {
    std::array<Token, 4> tokens;
    std::uint8_t count = 0;
    std::uint32_t next = none;
  };
  struct List {
    std::uint32_t first = none;
    std::uint32_t last = none;
  };
  struct Slot {
    const syntax::Token* token = nullptr;
    List before;
    List after;
  };

  std::size_t home(const syntax::Token* token) const;
  Slot* find(const syntax::Token* token);
  Slot& findOrInsert(const syntax::Token* token);
  void erase(Slot& slot);
  void grow();
  std::uint32_t newChunk();
  void append(List& list, std::span<const Token> tokens);
  static Taken detach(List& list);
  Taken take(const syntax::Token* token, List Slot::*side);
  void eraseIfEmpty(Slot& slot);

  // Open addressing with linear probing; the size is a power of two.
  std::vector<Slot> slots_ = std::vector<Slot>(64);
  // 64 minus the number of bits of a slot index.
  int hashShift_ = 64 - 6;
  std::size_t used_ = 0;
  std::vector<Chunk> chunks_;
  std::uint32_t freeChunks_ = none;
};

}  // namespace tresslo
