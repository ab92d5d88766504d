/*
 * Declares the experimental feature enum, expanded from ExperimentalFeatures.def so each
 * enumerator's value is its position in that list. It also declares lookups between enumerators
 * and their spellings, and a set of features held as one bit per enumerator value.
 */
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tresslo::syntax {

enum class ExperimentalFeature : std::uint8_t {
#define FEATURE(name) name,
#include "syntax/ExperimentalFeatures.def"
};

// The feature with this name, or nothing for an unknown name.
std::optional<ExperimentalFeature> experimentalFeatureNamed(std::string_view name);
std::string_view experimentalFeatureName(ExperimentalFeature feature);

class ExperimentalFeatures {
 public:
  void insert(ExperimentalFeature feature) { bits_.set(static_cast<std::size_t>(feature)); }
  bool contains(ExperimentalFeature feature) const { return bits_.test(static_cast<std::size_t>(feature)); }

 private:
  // Indexed by enumerator value; std::bitset set and test throw std::out_of_range for a position
  // of 64 or more, so only the first 64 features in the list can be stored.
  std::bitset<64> bits_;
};

}  // namespace tresslo::syntax
