#include "prettyprint/QueuedLayoutTokens.h"

namespace tresslo {

std::size_t QueuedLayoutTokens::home(const syntax::Token* token) const {
  // Fibonacci hashing of the address; the low bits of arena addresses carry little.
  auto key = reinterpret_cast<std::uintptr_t>(token) >> 3;
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> hashShift_);
}

QueuedLayoutTokens::Slot* QueuedLayoutTokens::find(const syntax::Token* token) {
  // Between constructs nothing is queued; most tokens are written then.
  if (used_ == 0) return nullptr;
  std::size_t mask = slots_.size() - 1;
  for (std::size_t i = home(token);; i = (i + 1) & mask) {
    if (slots_[i].token == token) return &slots_[i];
    if (!slots_[i].token) return nullptr;
  }
}

QueuedLayoutTokens::Slot& QueuedLayoutTokens::findOrInsert(const syntax::Token* token) {
  if ((used_ + 1) * 2 > slots_.size()) grow();
  std::size_t mask = slots_.size() - 1;
  for (std::size_t i = home(token);; i = (i + 1) & mask) {
    if (slots_[i].token == token) return slots_[i];
    if (!slots_[i].token) {
      ++used_;
      slots_[i].token = token;
      return slots_[i];
    }
  }
}

void QueuedLayoutTokens::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  --hashShift_;
  std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.token) continue;
    std::size_t i = home(slot.token);
    while (slots_[i].token) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

// Backward-shift deletion: later slots of the same probe run move up, so lookups need no tombstones.
void QueuedLayoutTokens::erase(Slot& slot) {
  std::size_t mask = slots_.size() - 1;
  std::size_t hole = static_cast<std::size_t>(&slot - slots_.data());
  for (std::size_t next = (hole + 1) & mask; slots_[next].token; next = (next + 1) & mask) {
    std::size_t wanted = home(slots_[next].token);
    // The entry at `next` may fill the hole unless its home lies cyclically in (hole, next].
    bool homeAfterHole = hole <= next ? (wanted > hole && wanted <= next) : (wanted > hole || wanted <= next);
    if (homeAfterHole) continue;
    slots_[hole] = slots_[next];
    hole = next;
  }
  slots_[hole] = Slot{};
  --used_;
}

std::uint32_t QueuedLayoutTokens::newChunk() {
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

void QueuedLayoutTokens::append(List& list, std::span<const Token> tokens) {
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

void QueuedLayoutTokens::addBefore(const syntax::Token* token, std::span<const Token> tokens) {
  if (tokens.empty()) return;
  append(findOrInsert(token).before, tokens);
}

void QueuedLayoutTokens::addAfter(const syntax::Token* token, std::span<const Token> tokens) {
  // Each group starts a chunk, so the latest group goes in front by linking.
  List group;
  append(group, tokens);
  if (group.first == none) return;
  List& after = findOrInsert(token).after;
  chunks_[group.last].next = after.first;
  after.first = group.first;
  if (after.last == none) after.last = group.last;
}

QueuedLayoutTokens::Taken QueuedLayoutTokens::detach(List& list) {
  Taken taken;
  taken.first_ = list.first;
  list = List{};
  return taken;
}

void QueuedLayoutTokens::release(Taken& list) {
  for (std::uint32_t chunk = list.first_; chunk != none;) {
    std::uint32_t next = chunks_[chunk].next;
    chunks_[chunk].next = freeChunks_;
    freeChunks_ = chunk;
    chunk = next;
  }
  list = Taken{};
}

void QueuedLayoutTokens::eraseIfEmpty(Slot& slot) {
  if (slot.before.first == none && slot.after.first == none) erase(slot);
}

QueuedLayoutTokens::Taken QueuedLayoutTokens::take(const syntax::Token* token, List Slot::*side) {
  Slot* slot = find(token);
  if (!slot) return {};
  Taken taken = detach(slot->*side);
  eraseIfEmpty(*slot);
  return taken;
}

QueuedLayoutTokens::Taken QueuedLayoutTokens::takeBefore(const syntax::Token* token) {
  return take(token, &Slot::before);
}

QueuedLayoutTokens::Taken QueuedLayoutTokens::takeAfter(const syntax::Token* token) {
  return take(token, &Slot::after);
}

QueuedLayoutTokens::TakenBoth QueuedLayoutTokens::takeBoth(const syntax::Token* token) {
  Slot* slot = find(token);
  if (!slot) return {};
  TakenBoth taken{detach(slot->before), detach(slot->after)};
  erase(*slot);
  return taken;
}

}  // namespace tresslo
