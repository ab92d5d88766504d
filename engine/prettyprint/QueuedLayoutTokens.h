#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "prettyprint/Token.h"
#include "syntax/Node.h"

namespace tresslo {

// The layout tokens that construct handlers queue before and after syntax tokens, held until the walk reaches
// those tokens. Queued tokens live in small chunks of one pool, linked into a list per syntax token and side;
// taken chunks go back to the pool, so memory follows the tokens queued at once, and queueing stops allocating
// once the pool has grown to that. A syntax token's lists sit in a slot whose number the token carries in its
// layout mark, so finding them is one load; a mark left by an earlier queue names a slot that is free or
// another token's, which the slot's token tells apart. A member chain queues the tokens of all its components
// before the walk reaches any of them; each queue costs the same however many others are waiting.
class QueuedLayoutTokens {
 public:
  // Appends `tokens` to those queued before `token`.
  void addBefore(syntax::Token* token, std::span<const Token> tokens);
  // Queues `tokens` after `token` as one group; groups come out latest first, each in its own order.
  void addAfter(syntax::Token* token, std::span<const Token> tokens);
  // Queues a comma-delimited region's end after `token`. Region ends come out ahead of every group queued
  // after the token, latest first, so that taking them needs no search.
  void addRegionEnd(syntax::Token* token, const CommaDelimitedRegionEndToken& end);
  // A list taken out of the queue. Its tokens stay in the pool, untouched by later queueing, until released:
  // the tokens after a syntax token are written once the walk reaches the next one.
  class Taken {
   public:
    bool empty() const { return first_ == UINT32_MAX; }

   private:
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
  TakenBoth takeBoth(const syntax::Token* token) {
    Slot* slot = find(token);
    if (!slot) return {};
    TakenBoth taken{detach(slot->before), detachAfter(*slot)};
    erase(*slot);
    return taken;
  }
  // Calls `visit` with each token of a taken list, in order.
  template <class Visit>
  void forEach(Taken list, Visit&& visit) const {
    for (std::uint32_t chunk = list.first_; chunk != none; chunk = chunks_[chunk].next) {
      // Visiting appends to other memory; a span read once spares reloading the count per token.
      const Chunk& held = chunks_[chunk];
      for (const Token& token : std::span(held.tokens.data(), held.count)) visit(token);
    }
  }
  // Returns the list's chunks to the pool.
  void release(Taken& list) {
    for (std::uint32_t chunk = list.first_; chunk != none;) {
      std::uint32_t next = chunks_[chunk].next;
      chunks_[chunk].next = freeChunks_;
      freeChunks_ = chunk;
      chunk = next;
    }
    list = Taken{};
  }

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
    List regionEnds;
  };

  Slot* find(const syntax::Token* token) {
    // An unmarked token's 0 wraps around past every slot.
    std::uint32_t index = token->layoutMark - 1;
    if (index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    return slot.token == token ? &slot : nullptr;
  }
  Slot& findOrInsert(syntax::Token* token) {
    Slot* slot = find(token);
    return slot ? *slot : insert(token);
  }
  Slot& insert(syntax::Token* token);
  void erase(Slot& slot) {
    slot.token = nullptr;
    freeSlots_.push_back(static_cast<std::uint32_t>(&slot - slots_.data()));
  }
  std::uint32_t newChunk();
  void append(List& list, std::span<const Token> tokens);
  static Taken detach(List& list) {
    Taken taken;
    taken.first_ = list.first;
    list = List{};
    return taken;
  }
  // The region ends followed by the other tokens queued after.
  Taken detachAfter(Slot& slot) {
    if (slot.regionEnds.first == none) return detach(slot.after);
    chunks_[slot.regionEnds.last].next = slot.after.first;
    slot.after = List{};
    return detach(slot.regionEnds);
  }
  void prependGroup(List& list, std::span<const Token> tokens);
  void eraseIfEmpty(Slot& slot) {
    if (slot.before.first == none && slot.after.first == none && slot.regionEnds.first == none) erase(slot);
  }

  // A token's mark is its slot's number plus one; no token is marked 0.
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Chunk> chunks_;
  std::uint32_t freeChunks_ = none;
};

inline std::uint32_t QueuedLayoutTokens::newChunk() {
  if (freeChunks_ == none) {
    chunks_.emplace_back();
    return static_cast<std::uint32_t>(chunks_.size() - 1);
  }
  std::uint32_t chunk = freeChunks_;
  freeChunks_ = chunks_[chunk].next;
  chunks_[chunk].count = 0;
  chunks_[chunk].next = none;
  return chunk;
}

// Inline, as are the other steps of queueing: handlers queue a few tokens at a time, several times per syntax
// token, so the calls would cost as much as the work.
inline void QueuedLayoutTokens::append(List& list, std::span<const Token> tokens) {
  for (const Token& token : tokens) {
    if (list.last == none || chunks_[list.last].count == Chunk{}.tokens.size()) {
      std::uint32_t chunk = newChunk();
      (list.last == none ? list.first : chunks_[list.last].next) = chunk;
      list.last = chunk;
    }
    Chunk& chunk = chunks_[list.last];
    chunk.tokens[chunk.count++] = token;
  }
}

inline void QueuedLayoutTokens::addBefore(syntax::Token* token, std::span<const Token> tokens) {
  if (tokens.empty()) return;
  append(findOrInsert(token).before, tokens);
}

// Each group starts a chunk, so the latest group goes in front by linking.
inline void QueuedLayoutTokens::prependGroup(List& list, std::span<const Token> tokens) {
  List group;
  append(group, tokens);
  chunks_[group.last].next = list.first;
  list.first = group.first;
  if (list.last == none) list.last = group.last;
}

inline void QueuedLayoutTokens::addAfter(syntax::Token* token, std::span<const Token> tokens) {
  if (tokens.empty()) return;
  prependGroup(findOrInsert(token).after, tokens);
}

inline void QueuedLayoutTokens::addRegionEnd(syntax::Token* token, const CommaDelimitedRegionEndToken& end) {
  const Token queued = end;
  prependGroup(findOrInsert(token).regionEnds, std::span(&queued, 1));
}

}  // namespace tresslo
