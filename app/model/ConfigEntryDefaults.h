#pragma once

#include "model/ConfigKey.h"
#include "model/ConfigValue.h"

#include <memory>

namespace vexlo {

// A fresh entry for `key`, off and at the engine's default. The engine's type of the option picks the value
// class, its choices and its inner key.
std::shared_ptr<ConfigValue> defaultEntry(ConfigKey key);

}  // namespace vexlo
