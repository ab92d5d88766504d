#include "prettyprint/QueuedLayoutTokens.h"

#include <bit>

namespace tresslo {

std::size_t QueuedLayoutTokens::home(const syntax::Token* token) const {
  // Fibonacci hashing of the address; the low bits of arena addresses carry little.
  auto key = reinterpret_cast<std::uintptr_t>(token) >> 3;
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(slots_.size())));
}

QueuedLayoutTokens::Slot* QueuedLayoutTokens::find(const syntax::Token* token) {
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

std::vector<Token>& QueuedLayoutTokens::listOf(std::uint32_t& list) {
  if (list == noList) {
    if (freeLists_.empty()) {
      list = static_cast<std::uint32_t>(lists_.size());
      lists_.emplace_back();
    } else {
      list = freeLists_.back();
      freeLists_.pop_back();
    }
  }
  return lists_[list];
}

void QueuedLayoutTokens::addBefore(const syntax::Token* token, std::span<const Token> tokens) {
  std::vector<Token>& list = listOf(findOrInsert(token).before);
  list.insert(list.end(), tokens.begin(), tokens.end());
}

void QueuedLayoutTokens::addAfter(const syntax::Token* token, std::span<const Token> tokens) {
  // Stored latest group first, so taking them is one pass.
  std::vector<Token>& list = listOf(findOrInsert(token).after);
  list.insert(list.begin(), tokens.begin(), tokens.end());
}

void QueuedLayoutTokens::take(const syntax::Token* token, std::uint32_t Slot::*which,
                              std::vector<Token>& out) {
  out.clear();
  Slot* slot = find(token);
  if (!slot || slot->*which == noList) return;
  // The caller's emptied buffer becomes the storage of a later list.
  out.swap(lists_[slot->*which]);
  freeLists_.push_back(slot->*which);
  slot->*which = noList;
  if (slot->before == noList && slot->after == noList) erase(*slot);
}

void QueuedLayoutTokens::takeBefore(const syntax::Token* token, std::vector<Token>& out) {
  take(token, &Slot::before, out);
}

void QueuedLayoutTokens::takeAfter(const syntax::Token* token, std::vector<Token>& out) {
  take(token, &Slot::after, out);
}

}  // namespace tresslo
