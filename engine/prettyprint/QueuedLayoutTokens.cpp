/*
 * Gives a syntax token a slot, reusing freed slot numbers first, and takes one side of its queued
 * tokens, freeing the slot only once all three of its lists are empty.
 */
#include "prettyprint/QueuedLayoutTokens.h"

namespace tresslo {

QueuedLayoutTokens::Slot& QueuedLayoutTokens::insert(syntax::Token* token) {
  std::uint32_t index;
  if (freeSlots_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  }
  // The mark is the slot number plus one, so 0 still means unmarked: slot 0 gives mark 1.
  token->layoutMark = index + 1;
  slots_[index].token = token;
  return slots_[index];
}

QueuedLayoutTokens::Taken QueuedLayoutTokens::takeBefore(const syntax::Token* token) {
  Slot* slot = find(token);
  if (!slot) return {};
  Taken taken = detach(slot->before);
  // The slot's other lists may still hold tokens, so it stays until they are taken too.
  eraseIfEmpty(*slot);
  return taken;
}

QueuedLayoutTokens::Taken QueuedLayoutTokens::takeAfter(const syntax::Token* token) {
  Slot* slot = find(token);
  if (!slot) return {};
  Taken taken = detachAfter(*slot);
  eraseIfEmpty(*slot);
  return taken;
}

}  // namespace tresslo
