#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tresslo/Configuration.h"

namespace tresslo {

// The text written for a list of indentation units, in order. A negative count writes nothing.
std::string indentationText(std::span<const Indent> indentation);

}  // namespace tresslo
