#pragma once

#include <functional>
#include <string>

#include "tresslo/Finding.h"

namespace tresslo {

// A parse problem of a source, where it is in the named file.
struct ParsingDiagnostic {
  std::string message;
  Finding::Location location;
};

// Receives each parse diagnostic of a source.
using ParsingDiagnosticHandler = std::function<void(const ParsingDiagnostic&)>;

}  // namespace tresslo
