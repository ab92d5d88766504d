#pragma once

#include <filesystem>
#include <string>

namespace tresslo {

// The text of a Swift source file as the entry classes read it. Throws TressloError::fileNotReadable when there
// is no readable file at the path, TressloError::isDirectory for a directory, std::system_error when reading
// fails.
std::string readSourceFile(const std::filesystem::path& file);

}  // namespace tresslo
