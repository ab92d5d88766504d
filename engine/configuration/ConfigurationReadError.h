#pragma once

#include <stdexcept>
#include <string>

namespace tresslo {

// A `.tresslo` text that is not valid JSON5, or holds a value of the wrong shape.
// `keyPath` names the offending member ("indentation", "rules.OrderedImports"); empty for syntax errors.
class ConfigurationReadError : public std::runtime_error {
 public:
  ConfigurationReadError(std::string keyPath, std::string description);

  const std::string& keyPath() const { return keyPath_; }
  const std::string& description() const { return description_; }

 private:
  std::string keyPath_;
  std::string description_;
};

}  // namespace tresslo
