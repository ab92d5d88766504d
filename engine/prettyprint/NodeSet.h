#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tresslo {

namespace syntax {
class Node;
}

// Nodes by address, for marks a handler sets on nodes the walk has yet to reach. Open addressing without
// erasure: a lookup is a multiply and a probe or two, nothing is allocated per member, and clearing costs the
// members inserted, not the size of the table.
class NodeSet {
 public:
  bool contains(const syntax::Node* node) const {
    if (used_.empty()) return false;
    for (std::size_t i = home(node);; i = (i + 1) & mask()) {
      if (slots_[i] == node) return true;
      if (!slots_[i]) return false;
    }
  }

  void insert(const syntax::Node* node) {
    if ((used_.size() + 1) * 2 > slots_.size()) grow();
    std::size_t i = home(node);
    for (; slots_[i]; i = (i + 1) & mask())
      if (slots_[i] == node) return;
    slots_[i] = node;
    used_.push_back(static_cast<std::uint32_t>(i));
  }

  void clear() {
    for (std::uint32_t slot : used_) slots_[slot] = nullptr;
    used_.clear();
  }

 private:
  std::size_t mask() const { return slots_.size() - 1; }
  std::size_t home(const syntax::Node* node) const {
    // Fibonacci hashing of the address; the low bits of arena addresses carry little.
    auto key = reinterpret_cast<std::uintptr_t>(node) >> 3;
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> hashShift_);
  }
  void grow() {
    std::vector<const syntax::Node*> members;
    for (std::uint32_t slot : used_) members.push_back(slots_[slot]);
    slots_.assign(slots_.size() * 2, nullptr);
    --hashShift_;
    used_.clear();
    for (const syntax::Node* member : members) insert(member);
  }

  // The size is a power of two; `hashShift_` is 64 minus the number of bits of a slot index.
  std::vector<const syntax::Node*> slots_ = std::vector<const syntax::Node*>(64);
  int hashShift_ = 64 - 6;
  std::vector<std::uint32_t> used_;
};

}  // namespace tresslo
