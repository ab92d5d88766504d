/*
 * Keeps precedence groups in a vector addressed by index, maps group names and operator spellings
 * to those indices, and caches a count-by-count matrix of which group binds tighter. After groups
 * change, rebuildRelations must run before relation is asked. addPrecedenceGroup does this on each
 * call, while standard() inserts in bulk and rebuilds once. Group pointers handed out point into
 * groups_ and become invalid when a later insertion makes the vector reallocate.
 */
#include "syntax/OperatorTable.h"

#include <functional>

namespace tresslo::syntax {

const OperatorTable& OperatorTable::standard() {
  // A function-local static, built once on first use by this lambda from the definitions in
  // StandardOperators.def.
  static const OperatorTable table = [] {
    OperatorTable standard;
// Each group definition names at most one higherThan group; an empty string gives none, and
// lowerThan stays empty.
#define PRECEDENCE_GROUP(name, associativity, assignment, higherThan)              \
  standard.insertGroup(PrecedenceGroup{#name,                                      \
                                       Associativity::associativity,               \
                                       assignment,                                 \
                                       std::string_view(higherThan).empty()        \
                                           ? std::vector<std::string>{}            \
                                           : std::vector<std::string>{higherThan}, \
                                       {}});
// addInfixOperator drops an operator whose group is not yet inserted, so a group must be defined
// before its operators.
#define INFIX_OPERATOR(spelling, group) standard.addInfixOperator(spelling, #group);
#include "syntax/StandardOperators.def"
    standard.rebuildRelations();
    return standard;
  }();
  return table;
}

void OperatorTable::addPrecedenceGroup(PrecedenceGroup group) {
  insertGroup(std::move(group));
  rebuildRelations();
}

// Replacing a group of the same name keeps its index, so operators already mapped to it now
// resolve to the new group. The name is copied first because the group is moved afterwards.
void OperatorTable::insertGroup(PrecedenceGroup group) {
  std::string name = group.name;
  if (auto existing = indexOf(name)) {
    groups_[*existing] = std::move(group);
  } else {
    groupIndex_.emplace(std::move(name), groups_.size());
    groups_.push_back(std::move(group));
  }
}

// `lowerThan` entries are "higher than" edges written from the other end; the relation is their transitive
// closure.
void OperatorTable::rebuildRelations() {
  std::size_t count = groups_.size();
  // Cell a*count+b is set when group a binds tighter than b; a name that matches no group adds no
  // edge.
  higher_.assign(count * count, false);
  for (std::size_t a = 0; a < count; ++a) {
    for (const std::string& name : groups_[a].higherThan) {
      if (auto b = indexOf(name)) higher_[a * count + *b] = true;
    }
    for (const std::string& name : groups_[a].lowerThan) {
      if (auto b = indexOf(name)) higher_[*b * count + a] = true;
    }
  }
  // Warshall's closure, with the intermediate group in the outermost loop. If A is above B and B
  // is above C, the pass through B sets A above C. Cost grows with the cube of the group count.
  for (std::size_t via = 0; via < count; ++via) {
    for (std::size_t a = 0; a < count; ++a) {
      if (!higher_[a * count + via]) continue;
      for (std::size_t b = 0; b < count; ++b) {
        if (higher_[via * count + b]) higher_[a * count + b] = true;
      }
    }
  }
  // A cycle of groups does not make a group higher than itself.
  for (std::size_t a = 0; a < count; ++a) higher_[a * count + a] = false;
}

void OperatorTable::addInfixOperator(std::string spelling, std::string_view groupName) {
  // insert_or_assign lets a later call move a spelling to another group; an unknown group name
  // leaves the table unchanged.
  if (auto index = indexOf(groupName)) operators_.insert_or_assign(std::move(spelling), *index);
}

std::optional<std::size_t> OperatorTable::indexOf(std::string_view groupName) const {
  // Heterogeneous lookup through the transparent hash and equal_to<>, so no std::string is built
  // from the view.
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

std::optional<std::size_t> OperatorTable::indexOf(const PrecedenceGroup& group) const {
  // The folder asks about groups of this table for every operator it meets; spare it the name lookups.
  std::less<const PrecedenceGroup*> before;
  const PrecedenceGroup* first = groups_.data();
  // std::less gives a total order even for pointers into different objects, which plain < does not
  // promise. A group inside groups_ yields its index by pointer difference; any other group falls
  // back to lookup by name.
  if (!before(&group, first) && before(&group, first + groups_.size()))
    return static_cast<std::size_t>(&group - first);
  return indexOf(group.name);
}

PrecedenceRelation OperatorTable::relation(const PrecedenceGroup& a, const PrecedenceGroup& b) const {
  auto first = indexOf(a);
  auto second = indexOf(b);
  // A group whose name this table lacks is unrelated to everything.
  if (!first || !second) return PrecedenceRelation::unrelated;
  if (*first == *second) return PrecedenceRelation::same;
  std::size_t count = groups_.size();
  // When groups form a cycle both cells are set, and this check, made first, makes the answer
  // higher.
  if (higher_[*first * count + *second]) return PrecedenceRelation::higher;
  if (higher_[*second * count + *first]) return PrecedenceRelation::lower;
  return PrecedenceRelation::unrelated;
}

}  // namespace tresslo::syntax
