#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tresslo {

// A broken invariant of the engine itself, such as an inconsistent layout-token stream; no input is meant to
// cause one. The entry classes turn it into TressloError::internalError for the source at hand, so one bad run
// costs that file only, never the process that hosts the engine.
class InternalError : public std::logic_error {
 public:
  explicit InternalError(const std::string& description) : std::logic_error(description) {}
};

[[noreturn]] inline void internalError(std::string_view description) { throw InternalError(std::string(description)); }

}  // namespace tresslo
