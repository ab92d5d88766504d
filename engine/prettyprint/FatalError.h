#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tresslo {

// Stops the program on a broken internal invariant, such as an inconsistent token stream. No input reaches
// it.
[[noreturn]] inline void fatalError(std::string_view message) {
  std::fprintf(stderr, "Fatal error: %.*s\n", static_cast<int>(message.size()), message.data());
  std::abort();
}

}  // namespace tresslo
