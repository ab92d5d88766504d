#include "syntax/OperatorTable.h"

#include <algorithm>

namespace tresslo::syntax {

const OperatorTable& OperatorTable::standard() {
  static const OperatorTable table = [] {
    OperatorTable standard;
#define PRECEDENCE_GROUP(name, associativity, assignment, higherThan)                     \
  standard.addPrecedenceGroup(PrecedenceGroup{#name,                                      \
                                              Associativity::associativity,               \
                                              assignment,                                 \
                                              std::string_view(higherThan).empty()        \
                                                  ? std::vector<std::string>{}            \
                                                  : std::vector<std::string>{higherThan}, \
                                              {}});
#define INFIX_OPERATOR(spelling, group) standard.addInfixOperator(spelling, #group);
#include "syntax/StandardOperators.def"
    return standard;
  }();
  return table;
}

void OperatorTable::addPrecedenceGroup(PrecedenceGroup group) {
  std::string name = group.name;
  if (auto existing = indexOf(name)) {
    groups_[*existing] = std::move(group);
  } else {
    groupIndex_.emplace(std::move(name), groups_.size());
    groups_.push_back(std::move(group));
  }
  rebuildRelations();
}

void OperatorTable::rebuildRelations() {
  std::size_t count = groups_.size();
  higher_.assign(count * count, false);
  for (std::size_t a = 0; a < count; ++a) {
    for (std::size_t b = 0; b < count; ++b) higher_[a * count + b] = a != b && searchHigher(a, b);
  }
}

void OperatorTable::addInfixOperator(std::string spelling, std::string_view groupName) {
  if (auto index = indexOf(groupName)) operators_.insert_or_assign(std::move(spelling), *index);
}

std::optional<std::size_t> OperatorTable::indexOf(std::string_view groupName) const {
  auto found = groupIndex_.find(groupName);
  if (found == groupIndex_.end()) return std::nullopt;
  return found->second;
}

const PrecedenceGroup* OperatorTable::precedenceGroup(std::string_view name) const {
  auto index = indexOf(name);
  return index ? &groups_[*index] : nullptr;
}

const PrecedenceGroup* OperatorTable::groupOfOperator(std::string_view spelling) const {
  auto found = operators_.find(spelling);
  return found == operators_.end() ? nullptr : &groups_[found->second];
}

// Depth-first search over "higher than" edges; `lowerThan` entries are the
// same edges written from the other end.
bool OperatorTable::searchHigher(std::size_t from, std::size_t to) const {
  std::vector<std::size_t> pending{from};
  std::vector<bool> seen(groups_.size(), false);
  while (!pending.empty()) {
    std::size_t current = pending.back();
    pending.pop_back();
    if (seen[current]) continue;
    seen[current] = true;
    for (const std::string& name : groups_[current].higherThan) {
      auto next = indexOf(name);
      if (!next) continue;
      if (*next == to) return true;
      pending.push_back(*next);
    }
    for (std::size_t other = 0; other < groups_.size(); ++other) {
      const auto& lower = groups_[other].lowerThan;
      if (std::find(lower.begin(), lower.end(), groups_[current].name) == lower.end()) continue;
      if (other == to) return true;
      pending.push_back(other);
    }
  }
  return false;
}

PrecedenceRelation OperatorTable::relation(const PrecedenceGroup& a, const PrecedenceGroup& b) const {
  auto first = indexOf(a.name);
  auto second = indexOf(b.name);
  if (!first || !second) return PrecedenceRelation::unrelated;
  if (*first == *second) return PrecedenceRelation::same;
  std::size_t count = groups_.size();
  if (higher_[*first * count + *second]) return PrecedenceRelation::higher;
  if (higher_[*second * count + *first]) return PrecedenceRelation::lower;
  return PrecedenceRelation::unrelated;
}

}  // namespace tresslo::syntax
