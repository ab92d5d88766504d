#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "syntax/SourceLocationConverter.h"

namespace tresslo {

namespace syntax {
class Node;
}

enum class RuleState : std::uint8_t { default_, disabled };

// Only the byte offsets of the two ends are compared; both ends belong to the range.
struct SourceRange {
  syntax::SourceLocation start;
  syntax::SourceLocation end;

  bool contains(const syntax::SourceLocation& location) const {
    return start.offset <= location.offset && location.offset <= end.offset;
  }
};

// Where `tresslo-ignore` and `tresslo-ignore-file` comments switch rules off in one file. Built once per run
// from the tree as parsed; read-only afterwards.
class RuleMask {
 public:
  // A mask that disables nothing.
  RuleMask() = default;
  RuleMask(syntax::Node* syntaxNode, const syntax::SourceLocationConverter& sourceLocationConverter);

  // `disabled` when a directive switches `rule` off at `location`, `default_` when the configuration decides.
  RuleState ruleState(std::string_view rule, const syntax::SourceLocation& location) const;
  // Whether the file has no directive at all, so that no rule is switched off anywhere.
  bool isEmpty() const { return allRulesIgnoredRanges_.empty() && ruleMap_.empty(); }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  // Ranges in source order, as the directives are met; they may overlap and are never merged.
  std::vector<SourceRange> allRulesIgnoredRanges_;
  // Keyed by the rule names exactly as written, whether or not such a rule exists.
  std::unordered_map<std::string, std::vector<SourceRange>, NameHash, std::equal_to<>> ruleMap_;

  friend class RuleStatusCollectionVisitor;
};

}  // namespace tresslo
