#pragma once

#include <filesystem>
#include <string_view>

namespace tresslo::cli {

// Replaces the file's content without ever leaving it half-written: writes a temporary file in the same
// directory with the original's permissions, flushes it, then renames it over the original.
// Throws std::system_error naming what failed; the original is untouched then.
void replaceFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace tresslo::cli
