/*
 * Builds parse diagnostics from the per-id message templates in Diagnostics.def.
 */
#include "syntax/Diagnostic.h"

namespace tresslo::syntax {

namespace {

std::string_view messageTemplate(DiagnosticID id) {
  switch (id) {
#define DIAGNOSTIC(id, message) \
  case DiagnosticID::id:        \
    return message;
#include "syntax/Diagnostics.def"
  }
  // Reached only for a value outside the enumeration, which gets an empty message.
  return {};
}

}  // namespace

Diagnostic Diagnostic::make(DiagnosticID id, std::uint32_t offset, std::string_view argument) {
  std::string message(messageTemplate(id));
  // Only the first `%0` is replaced; a template without one ignores the argument.
  if (auto at = message.find("%0"); at != std::string::npos) message.replace(at, 2, argument);
  return Diagnostic{id, offset, std::move(message)};
}

}  // namespace tresslo::syntax
