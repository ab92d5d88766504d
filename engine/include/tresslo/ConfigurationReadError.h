#pragma once

#include <stdexcept>
#include <string>

namespace tresslo {

// A `.tresslo` text that is not valid JSON5, or holds a value of the wrong shape.
// `keyPath` names the offending member ("indentation", "rules.OrderedImports"); empty for syntax errors.
// `line` and `column` (1-based, columns in bytes) place it in the text; 0 when unknown.
class ConfigurationReadError : public std::runtime_error {
 public:
  ConfigurationReadError(std::string keyPath, std::string description, int line = 0, int column = 0);

  const std::string& keyPath() const { return keyPath_; }
  const std::string& description() const { return description_; }
  // The error without its position.
  const std::string& message() const { return message_; }
  int line() const { return line_; }
  int column() const { return column_; }

  ConfigurationReadError at(int line, int column) const { return {keyPath_, description_, line, column}; }

 private:
  std::string keyPath_;
  std::string description_;
  std::string message_;
  int line_;
  int column_;
};

}  // namespace tresslo
