#include "configuration/ConfigurationReadError.h"

#include <utility>

namespace tresslo {

namespace {

std::string describe(const std::string& keyPath, const std::string& description) {
  if (keyPath.empty()) return description;
  return "the key `" + keyPath + "` " + description;
}

}  // namespace

ConfigurationReadError::ConfigurationReadError(std::string keyPath, std::string description)
    : std::runtime_error(describe(keyPath, description)),
      keyPath_(std::move(keyPath)),
      description_(std::move(description)) {}

}  // namespace tresslo
