/*
 * Builds the text of a configuration read error: the description, prefixed with the quoted key
 * path when one is given, and then with the line and column when `line` is nonzero.
 */
#include "tresslo/ConfigurationReadError.h"

#include <utility>

namespace tresslo {

namespace {

std::string describe(const std::string& keyPath, const std::string& description) {
  if (keyPath.empty()) return description;
  return "the key `" + keyPath + "` " + description;
}

std::string place(int line, int column, const std::string& message) {
  if (line == 0) return message;
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

}  // namespace

// The base `runtime_error` message carries the position, while `message_` holds the same text
// without it.
ConfigurationReadError::ConfigurationReadError(std::string keyPath, std::string description, int line,
                                               int column)
    : std::runtime_error(place(line, column, describe(keyPath, description))),
      keyPath_(std::move(keyPath)),
      description_(std::move(description)),
      message_(describe(keyPath_, description_)),
      line_(line),
      column_(column) {}

}  // namespace tresslo
