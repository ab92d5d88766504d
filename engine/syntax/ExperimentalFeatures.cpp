/*
 * Maps experimental features to and from their spellings through one table expanded from
 * ExperimentalFeatures.def, the same list the enum is expanded from, so entry i is the spelling of
 * the enumerator with value i.
 */
#include "syntax/ExperimentalFeatures.h"

namespace tresslo::syntax {

namespace {
constexpr std::string_view featureNames[] = {
#define FEATURE(name) #name,
#include "syntax/ExperimentalFeatures.def"
};
}  // namespace

// Linear scan with exact, case-sensitive comparison; the position of the first match is the
// enumerator value.
std::optional<ExperimentalFeature> experimentalFeatureNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(featureNames); ++i) {
    if (featureNames[i] == name) return static_cast<ExperimentalFeature>(i);
  }
  return std::nullopt;
}

std::string_view experimentalFeatureName(ExperimentalFeature feature) {
  return featureNames[static_cast<std::size_t>(feature)];
}

}  // namespace tresslo::syntax
