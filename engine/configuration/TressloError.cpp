/*
 * Builds the engine's TressloError values. Each named factory passes the constructor a kind and
 * only the fields that kind's message uses, either text or a version pair, with zeros or empty
 * text for the rest. The constructor keeps those fields and composes the readable message once,
 * through messageFor, so it never has to be formatted again.
 */
#include "tresslo/TressloError.h"

#include <utility>

namespace tresslo {

namespace {

std::string messageFor(TressloError::Kind kind, const std::string& text, std::int64_t version,
                       std::int64_t highestSupported) {
  // One message template per kind; kinds that carry no text or versions ignore those arguments.
  switch (kind) {
    case TressloError::Kind::unrecognizedExperimentalFeature:
      return "experimental feature '" + text + "' was not recognized by the Swift parser";
    case TressloError::Kind::configurationDumpFailed:
      return "dumping configuration failed: " + text;
    case TressloError::Kind::unsupportedConfigurationVersion:
      // For version 3 against a highest of 1 this reads "...does not support configuration version
      // 3. The highest supported version is 1."
      return "This version of the formatter does not support configuration version " + std::to_string(version) +
             ". The highest supported version is " + std::to_string(highestSupported) + ".";
    case TressloError::Kind::fileNotReadable:
      return "file is not readable or does not exist";
    case TressloError::Kind::isDirectory:
      return "requested path is a directory, not a file";
    case TressloError::Kind::fileContainsInvalidSyntax:
      return "file contains invalid Swift syntax";
    case TressloError::Kind::internalError:
      return "internal error: " + text + "; the source is left as it was";
  }
  // Reached only for a kind value that matches none of the cases above; the message is then empty.
  return {};
}

}  // namespace

// messageFor reads the stored members, not the parameters, because `text` has been moved into
// text_.
TressloError::TressloError(Kind kind, std::string text, std::int64_t version, std::int64_t highestSupported)
    : kind_(kind),
      text_(std::move(text)),
      version_(version),
      highestSupported_(highestSupported),
      message_(messageFor(kind_, text_, version_, highestSupported_)) {}

TressloError TressloError::unrecognizedExperimentalFeature(std::string name) {
  return {Kind::unrecognizedExperimentalFeature, std::move(name), 0, 0};
}
TressloError TressloError::configurationDumpFailed(std::string text) {
  return {Kind::configurationDumpFailed, std::move(text), 0, 0};
}
TressloError TressloError::unsupportedConfigurationVersion(std::int64_t version, std::int64_t highestSupported) {
  return {Kind::unsupportedConfigurationVersion, {}, version, highestSupported};
}
TressloError TressloError::fileNotReadable() { return {Kind::fileNotReadable, {}, 0, 0}; }
TressloError TressloError::isDirectory() { return {Kind::isDirectory, {}, 0, 0}; }
TressloError TressloError::fileContainsInvalidSyntax() { return {Kind::fileContainsInvalidSyntax, {}, 0, 0}; }
TressloError TressloError::internalError(std::string description) {
  return {Kind::internalError, std::move(description), 0, 0};
}

}  // namespace tresslo
