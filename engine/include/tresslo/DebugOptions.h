/*
 * Debug switches held as the bits of one integer, combined and tested like a set.
 */
#pragma once

#include <cstdint>

namespace tresslo {

// Debugging switches of the entry classes: a set of options stored as the bits of one integer.
struct DebugOptions {
  static const DebugOptions disablePrettyPrint;
  static const DebugOptions dumpTokenStream;

  std::int64_t rawValue = 0;

  // True only when every bit of `options` is set, so an empty set is always contained; with
  // rawValue 1, a set with rawValue 3 is not.
  bool contains(DebugOptions options) const { return (rawValue & options.rawValue) == options.rawValue; }
  void insert(DebugOptions options) { rawValue |= options.rawValue; }
  void remove(DebugOptions options) { rawValue &= ~options.rawValue; }
  // One call that either adds or clears every bit of `options`.
  void set(DebugOptions options, bool enabled) { enabled ? insert(options) : remove(options); }
  DebugOptions united(DebugOptions other) const { return {rawValue | other.rawValue}; }
  DebugOptions intersected(DebugOptions other) const { return {rawValue & other.rawValue}; }
  bool isEmpty() const { return rawValue == 0; }
  friend bool operator==(DebugOptions, DebugOptions) = default;
};

inline constexpr DebugOptions DebugOptions::disablePrettyPrint{1 << 0};
inline constexpr DebugOptions DebugOptions::dumpTokenStream{1 << 1};

}  // namespace tresslo
