#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "prettyprint/Token.h"

namespace tresslo {

// One line of the printer's token dump: the token's case and payload, its printed width and its index.
std::string describeToken(const Token& token, std::int64_t length, std::size_t index);

}  // namespace tresslo
