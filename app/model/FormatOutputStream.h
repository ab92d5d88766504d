#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include "tresslo/TextOutputStream.h"

namespace vexlo {

// Receives the engine's formatted text, which arrives in one write.
struct FormatOutputStream final : tresslo::TextOutputStream {
  std::optional<QString> output;

  void write(std::string_view text) override {
    output = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
};

}  // namespace vexlo
