#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tresslo::syntax {

enum class DiagnosticID : std::uint8_t {
#define DIAGNOSTIC(id, message) id,
#include "syntax/Diagnostics.def"
};

// A parse problem at a UTF-8 byte offset. The id is stable; callers test it
// rather than the message (e.g. to tolerate editor placeholders).
struct Diagnostic {
  DiagnosticID id;
  std::uint32_t offset;
  std::string message;

  static Diagnostic make(DiagnosticID id, std::uint32_t offset, std::string_view argument = {});
  bool isEditorPlaceholder() const { return id == DiagnosticID::editorPlaceholder; }
};

}  // namespace tresslo::syntax
