#pragma once

#include <string_view>

namespace tresslo {

// The engine's release, as `tresslo --version` shows it.
std::string_view version();

}  // namespace tresslo
