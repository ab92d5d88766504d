#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tresslo {

// The engine's recoverable failures, each with a fixed message.
class TressloError : public std::exception {
 public:
  enum class Kind {
    unrecognizedExperimentalFeature,
    configurationDumpFailed,
    unsupportedConfigurationVersion,
    fileNotReadable,
    isDirectory,
    fileContainsInvalidSyntax,
    internalError,
  };

  static TressloError unrecognizedExperimentalFeature(std::string name);
  static TressloError configurationDumpFailed(std::string text);
  static TressloError unsupportedConfigurationVersion(std::int64_t version, std::int64_t highestSupported);
  static TressloError fileNotReadable();
  static TressloError isDirectory();
  static TressloError fileContainsInvalidSyntax();
  // A broken invariant of the engine met while handling one source, which is left as it was.
  static TressloError internalError(std::string description);

  Kind kind() const { return kind_; }
  // The text payload (feature name, dump failure or internal error); empty for the other kinds.
  const std::string& text() const { return text_; }
  std::int64_t version() const { return version_; }
  std::int64_t highestSupported() const { return highestSupported_; }

  const std::string& message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

  friend bool operator==(const TressloError& a, const TressloError& b) {
    return a.kind_ == b.kind_ && a.text_ == b.text_ && a.version_ == b.version_ &&
           a.highestSupported_ == b.highestSupported_;
  }

 private:
  TressloError(Kind kind, std::string text, std::int64_t version, std::int64_t highestSupported);

  Kind kind_;
  std::string text_;
  std::int64_t version_ = 0;
  std::int64_t highestSupported_ = 0;
  std::string message_;
};

}  // namespace tresslo

template <>
struct std::hash<tresslo::TressloError> {
  std::size_t operator()(const tresslo::TressloError& error) const noexcept {
    std::size_t seed = std::hash<int>{}(static_cast<int>(error.kind()));
    auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    mix(std::hash<std::string>{}(error.text()));
    mix(std::hash<std::int64_t>{}(error.version()));
    mix(std::hash<std::int64_t>{}(error.highestSupported()));
    return seed;
  }
};
