/*
 * Maps each RuleKey to its engine descriptor by the enumerator's index into
 * tresslo::RuleRegistry::rules, and maps a name back by bisecting that name-sorted list. Titles,
 * search and defaults come from the descriptor; a rule counts as linter-only exactly when
 * previewSample has nothing for it.
 */
#include "model/RuleKey.h"

#include "model/CatalogText.h"
#include "model/PreviewSamples.h"

#include <algorithm>

namespace vexlo {

namespace {

// Unsorted names would make the bisection miss rules without any error, so the build fails here
// instead.
static_assert(std::ranges::is_sorted(tresslo::RuleRegistry::rules, {}, &tresslo::RuleDescriptor::name),
              "ruleKey(rawValue) searches the rule list by bisection");

const tresslo::RuleDescriptor& descriptor(RuleKey key) {
  return tresslo::RuleRegistry::rules[static_cast<std::size_t>(key)];
}

}  // namespace

std::string_view rawValue(RuleKey key) { return descriptor(key).name; }

std::optional<RuleKey> ruleKey(std::string_view rawValue) {
  const auto& rules = tresslo::RuleRegistry::rules;
  const auto found = std::ranges::lower_bound(rules, rawValue, {}, &tresslo::RuleDescriptor::name);
  if (found == rules.end() || found->name != rawValue) return std::nullopt;
  return static_cast<RuleKey>(found - rules.begin());
}

QString title(RuleKey key) { return titleFromRawValue(rawValue(key)); }

bool matches(RuleKey key, QStringView searchText) { return rawValueContains(rawValue(key), searchText); }

bool isEnabledByDefault(RuleKey key) { return descriptor(key).enabledByDefault; }

bool isLinterOnly(RuleKey key) { return !previewSample(key).has_value(); }

}  // namespace vexlo
