#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace vexlo {

// Receives the engine's formatted text, which arrives in one write.
struct FormatOutputStream {
  std::optional<QString> output;

  void write(std::string_view text) { output = QString::fromUtf8(text); }
};

}  // namespace vexlo
