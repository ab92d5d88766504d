#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tresslo::cli::lsp {

// The local path a `file:` URI names (percent-decoded); nothing for other schemes or a remote host.
std::optional<std::filesystem::path> pathOfFileUri(std::string_view uri);

}  // namespace tresslo::cli::lsp
