/*
 * Reads a whole source file as raw bytes. Missing, unreadable and directory paths are rejected
 * with TressloError before the file is opened; open or read failures are reported as
 * std::system_error with the errno text.
 */
#include "tresslo/SourceFileReader.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tresslo/TressloError.h"

namespace tresslo {

namespace fs = std::filesystem;

std::string readSourceFile(const fs::path& file) {
  std::error_code error;
  // A failed existence query counts as not readable, since the error code is not checked.
  if (!fs::exists(file, error) || ::access(file.c_str(), R_OK) != 0) throw TressloError::fileNotReadable();
  if (fs::is_directory(file, error)) throw TressloError::isDirectory();
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
  // One bulk read: going through a stream iterator costs a call per byte.
  std::ostringstream text;
  text << stream.rdbuf();
  if (stream.bad()) throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
  return std::move(text).str();
}

}  // namespace tresslo
