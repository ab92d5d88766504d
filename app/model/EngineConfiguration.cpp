/*
 * Builds the engine's configuration from the same JSON text a save writes, and returns the
 * exception's message when the engine's reader throws.
 */
#include "model/EngineConfiguration.h"

namespace vexlo {

std::variant<tresslo::Configuration, QString> engineConfiguration(const Config& config) {
  try {
    return tresslo::Configuration::fromJson(config.jsonString().toStdString());
  } catch (const std::exception& failure) {
    return QString::fromUtf8(failure.what());
  }
}

}  // namespace vexlo
