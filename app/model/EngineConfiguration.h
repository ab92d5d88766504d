#pragma once

#include "model/Config.h"

#include "tresslo/Configuration.h"

#include <QString>

#include <variant>

namespace vexlo {

// The engine's configuration for what the project's Config holds now, exactly as the engine would read the
// file a save writes; the engine's complaint when it would not accept it.
std::variant<tresslo::Configuration, QString> engineConfiguration(const Config& config);

}  // namespace vexlo
