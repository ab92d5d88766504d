#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tresslo {

// One indentation unit.
struct Indent {
  enum class Kind { tabs, spaces };
  Kind kind = Kind::spaces;
  std::int64_t count = 2;

  static Indent tabs(std::int64_t count) { return {Kind::tabs, count}; }
  static Indent spaces(std::int64_t count) { return {Kind::spaces, count}; }
  friend bool operator==(const Indent&, const Indent&) = default;
};

enum class AccessLevel { private_, fileprivate };

struct FileScopedDeclarationPrivacyConfiguration {
  // The key of the object's one member, which is required.
  static constexpr std::string_view accessLevelKey = "accessLevel";
  AccessLevel accessLevel = AccessLevel::private_;
  friend bool operator==(const FileScopedDeclarationPrivacyConfiguration&,
                         const FileScopedDeclarationPrivacyConfiguration&) = default;
};

struct NoAssignmentInExpressionsConfiguration {
  // The key of the object's one member, which is required.
  static constexpr std::string_view allowedFunctionsKey = "allowedFunctions";
  std::vector<std::string> allowedFunctions{"XCTAssertNoThrow"};
  friend bool operator==(const NoAssignmentInExpressionsConfiguration&,
                         const NoAssignmentInExpressionsConfiguration&) = default;
};

enum class MultilineTrailingCommaBehavior { alwaysUsed, neverUsed, keptAsWritten };
enum class MultilineStringReflowBehavior { never, onlyLinesOverLength, always };

// Every value of a choice type, in the order an editor offers them; each is written as its toString().
template <typename Choice>
struct ChoiceList;
template <>
struct ChoiceList<Indent::Kind> {
  static constexpr std::array values{Indent::Kind::spaces, Indent::Kind::tabs};
};
template <>
struct ChoiceList<AccessLevel> {
  static constexpr std::array values{AccessLevel::private_, AccessLevel::fileprivate};
};
template <>
struct ChoiceList<MultilineTrailingCommaBehavior> {
  static constexpr std::array values{MultilineTrailingCommaBehavior::alwaysUsed,
                                     MultilineTrailingCommaBehavior::neverUsed,
                                     MultilineTrailingCommaBehavior::keptAsWritten};
};
template <>
struct ChoiceList<MultilineStringReflowBehavior> {
  static constexpr std::array values{MultilineStringReflowBehavior::never,
                                     MultilineStringReflowBehavior::onlyLinesOverLength,
                                     MultilineStringReflowBehavior::always};
};

// The values an integer option may take (for `indentation`, its count). Values outside break the layout or
// exhaust memory, so reading refuses them and editors offer none.
struct IntegerRange {
  std::int64_t minimum;
  std::int64_t maximum;
  constexpr bool contains(std::int64_t value) const { return value >= minimum && value <= maximum; }
};

// The forms of the `Allowed` column of OptionList.def.
namespace option_ranges {
constexpr IntegerRange within(std::int64_t minimum, std::int64_t maximum) { return {minimum, maximum}; }
constexpr IntegerRange anyValue{INT64_MIN, INT64_MAX};
}  // namespace option_ranges

// Rule name to enablement. A rule missing from the map does not run.
using RuleEnablements = std::map<std::string, bool, std::less<>>;

// Something a configuration text holds that reading passed over, such as a misspelled key; the rest is used.
struct ConfigurationWarning {
  std::string keyPath;
  int line = 0;  // 1-based; 0 when unknown
  int column = 0;
  std::string message;
  friend bool operator==(const ConfigurationWarning&, const ConfigurationWarning&) = default;
};

// The engine's configuration: the in-memory form of a `.tresslo` file.
struct Configuration {
  static constexpr std::int64_t highestSupportedVersion = 1;

  std::int64_t version = 1;
  RuleEnablements rules = defaultRuleEnablements();
#define OPTION(Name, Type, Default, Allowed) Type Name = Default;
#include "tresslo/OptionList.def"

  // Decodes one JSON5 text. Throws TressloError (version) or ConfigurationReadError, which carries the line
  // and column of the offending key. Integer options outside their allowed range are refused. Unknown keys
  // and rule names are read past; `warnings`, when given, receives one entry for each.
  static Configuration fromJson(std::string_view text, std::vector<ConfigurationWarning>* warnings = nullptr);
  // Reads and decodes the file; read failures throw ConfigurationReadError naming the file.
  static Configuration fromFile(const std::filesystem::path& file,
                                std::vector<ConfigurationWarning>* warnings = nullptr);

  // Pretty-printed JSON with keys sorted at every level. Throws TressloError::configurationDumpFailed.
  std::string asJsonString() const;

  // The nearest readable `.tresslo` governing the file or directory `location`, searching upward.
  // `passedOver`, when given, hears of each `.tresslo` on the way that exists but cannot be read, and why.
  static std::optional<std::filesystem::path> urlForConfigurationFileApplyingTo(
      const std::filesystem::path& location,
      const std::function<void(const std::filesystem::path&, const std::string& reason)>& passedOver = {});

  // The allowed values of the option whose key is `name`; every value for a name that is no integer option.
  static constexpr IntegerRange allowedRange(std::string_view name) {
#define OPTION(Name, Type, Default, Allowed) \
  if (name == #Name) return option_ranges::Allowed;
#include "tresslo/OptionList.def"
    return option_ranges::anyValue;
  }

  // The default rule table, built once from the engine's rule list and shared read-only.
  static const RuleEnablements& defaultRuleEnablements();

  friend bool operator==(const Configuration&, const Configuration&) = default;
};

std::string_view toString(Indent::Kind);
std::string_view toString(AccessLevel);
std::string_view toString(MultilineTrailingCommaBehavior);
std::string_view toString(MultilineStringReflowBehavior);

}  // namespace tresslo
