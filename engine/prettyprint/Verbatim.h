#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tresslo/Configuration.h"

namespace tresslo {

// Text copied to the output with only its indentation adjusted.
struct Verbatim {
  // Which lines receive the printer's indentation.
  enum class IndentingBehavior : std::uint8_t { none, allLines, firstLine };

  Verbatim(std::string_view text, IndentingBehavior indentingBehavior);

  std::string render(std::span<const Indent> indentation) const;

  IndentingBehavior indentingBehavior;
  std::vector<std::string> lines;
  // Spaces written before each line, after the indentation, so that relative indentation survives.
  std::vector<std::int64_t> leadingWhitespaceCounts;
};

}  // namespace tresslo
