#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tresslo::syntax {

enum class Associativity : std::uint8_t { none, left, right };

struct PrecedenceGroup {
  std::string name;
  Associativity associativity = Associativity::none;
  bool assignment = false;
  std::vector<std::string> higherThan;
  std::vector<std::string> lowerThan;
};

enum class PrecedenceRelation : std::uint8_t { higher, lower, same, unrelated };

// Precedence groups and the infix operators that belong to them.
class OperatorTable {
 public:
  // The standard library's groups and operators, plus the groups that the
  // language gives to `=`, `?:`, `->`, `as` and `is`.
  static const OperatorTable& standard();

  void addPrecedenceGroup(PrecedenceGroup group);
  void addInfixOperator(std::string spelling, std::string_view groupName);

  const PrecedenceGroup* precedenceGroup(std::string_view name) const;
  // The group of an infix operator, or null for an operator the table lacks.
  const PrecedenceGroup* groupOfOperator(std::string_view spelling) const;
  // How `a` relates to `b`, following higherThan/lowerThan transitively.
  PrecedenceRelation relation(const PrecedenceGroup& a, const PrecedenceGroup& b) const;

 private:
  std::optional<std::size_t> indexOf(std::string_view groupName) const;
  std::optional<std::size_t> indexOf(const PrecedenceGroup& group) const;
  // Adds or replaces a group without recomputing the relation, for filling a table in bulk.
  void insertGroup(PrecedenceGroup group);
  void rebuildRelations();

  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::vector<PrecedenceGroup> groups_;
  std::unordered_map<std::string, std::size_t, StringHash, std::equal_to<>> groupIndex_;
  std::unordered_map<std::string, std::size_t, StringHash, std::equal_to<>> operators_;
  // higher_[a * groups + b]: whether group a binds tighter than group b.
  std::vector<bool> higher_;
};

}  // namespace tresslo::syntax
