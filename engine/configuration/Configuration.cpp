/*
 * Turns JSON5 configuration text into a Configuration and back. fromJson parses the text while
 * recording each key's offset. decode walks the document with MemberReader and one read overload
 * per option type, taking the option list from OptionList.def. Any ConfigurationReadError that
 * carries only a key path is given the line and column of that key. Unknown top-level keys and
 * rule names become warnings with a spelling suggestion; asJsonString writes through the matching
 * toJson overloads, and urlForConfigurationFileApplyingTo searches upward from a location for a
 * `.tresslo` file.
 */
#include "tresslo/Configuration.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <type_traits>

#include "tresslo/ConfigurationReadError.h"
#include "configuration/Json5Reader.h"
#include "tresslo/TressloError.h"
#include "tresslo/RuleRegistry.h"

namespace tresslo {

using nlohmann::json;

namespace {

// Names a value's JSON kind for error messages; all three number kinds read as "a number", so
// messages do not tell integers from floats.
std::string describeType(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return "a number";
    case json::value_t::string:
      return "a string";
    case json::value_t::array:
      return "an array";
    case json::value_t::object:
      return "an object";
    default:
      return "an unsupported value";
  }
}

using namespace option_ranges;

// Reads typed members of one JSON object, naming the full key path in every error.
class MemberReader {
 public:
  // Holds a reference to the object, which must outlive the reader; path_ is the dotted path of
  // that object, empty at the top level.
  MemberReader(const json& object, std::string path) : object_(object), path_(std::move(path)) {}

  const json* find(std::string_view key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }

  // With path `a` and key `spaces` this gives `a.spaces`; at the top level it is the key alone.
  std::string keyPath(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }

  [[noreturn]] void typeMismatch(std::string_view key, std::string_view expected, const json& found) const {
    throw ConfigurationReadError(keyPath(key),
                                 "expected " + std::string(expected) + " but found " + describeType(found));
  }

  [[noreturn]] void invalid(std::string_view key, const std::string& why) const {
    throw ConfigurationReadError(keyPath(key), "is invalid: " + why);
  }

  const json& required(std::string_view key) const {
    if (const json* value = find(key)) return *value;
    // A missing key is reported against the enclosing object's path, not against the absent key.
    throw ConfigurationReadError(path_, "is missing its required key `" + std::string(key) + "`");
  }

  // The range check applies after conversion, so 2.0 passes as 2 and is then held to allowed; a
  // failure names both bounds and the value.
  std::int64_t integer(std::string_view key, const json& value, IntegerRange allowed = anyValue) const {
    std::int64_t number = anyInteger(key, value);
    if (!allowed.contains(number))
      throw ConfigurationReadError(keyPath(key), "must be from " + std::to_string(allowed.minimum) + " to " +
                                                     std::to_string(allowed.maximum) + " but is " +
                                                     std::to_string(number));
    return number;
  }

  std::int64_t anyInteger(std::string_view key, const json& value) const {
    // nlohmann::json counts unsigned values as integers too, hence the exclusion; unsigned ones
    // are returned only up to INT64_MAX, so 2^63 is rejected as too large.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
      if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX))
        return value.get<std::int64_t>();
      invalid(key, "the number " + value.dump() + " is too large");
    }
    if (value.is_number_float()) {
      double number = value.get<double>();
      // Only finite whole floats are accepted: 4.0 gives 4 while 4.5, NaN and infinity fail; the
      // 9.2e18 bound lies below 2^63, which keeps the cast within std::int64_t.
      if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9.2e18)
        return static_cast<std::int64_t>(number);
      invalid(key, "expected a whole number but found " + value.dump());
    }
    typeMismatch(key, "a number", value);
  }

  bool boolean(std::string_view key, const json& value) const {
    if (!value.is_boolean()) typeMismatch(key, "a boolean", value);
    return value.get<bool>();
  }

  const std::string& string(std::string_view key, const json& value) const {
    if (!value.is_string()) typeMismatch(key, "a string", value);
    return value.get_ref<const std::string&>();
  }

  const json& object(std::string_view key, const json& value) const {
    if (!value.is_object()) typeMismatch(key, "an object", value);
    return value;
  }

  template <typename Choice>
  Choice choice(std::string_view key, const json& value) const {
    const std::string& text = string(key, value);
    std::string allowed;
    for (Choice candidate : ChoiceList<Choice>::values) {
      if (text == toString(candidate)) return candidate;
      allowed += (allowed.empty() ? "\"" : ", \"") + std::string(toString(candidate)) + "\"";
    }
    invalid(key, "expected one of " + allowed + " but found \"" + text + "\"");
  }

  // Reads `key` when present with `read(reader, value)`.
  template <typename Read>
  void ifPresent(std::string_view key, Read read) const {
    // An absent key leaves the target untouched, so the field keeps whatever value it already
    // held.
    if (const json* value = find(key)) read(*value);
  }

 private:
  const json& object_;
  std::string path_;
};

// One reader per option type, each taking the member `key` of `top` into `field`; `allowed` bounds the
// integers an option holds.
void read(const MemberReader& top, std::string_view key, const json& value, std::int64_t& field,
          IntegerRange allowed) {
  field = top.integer(key, value, allowed);
}

void read(const MemberReader& top, std::string_view key, const json& value, bool& field, IntegerRange) {
  field = top.boolean(key, value);
}

template <typename Choice>
  requires std::is_enum_v<Choice>
void read(const MemberReader& top, std::string_view key, const json& value, Choice& field, IntegerRange) {
  field = top.choice<Choice>(key, value);
}

void read(const MemberReader& top, std::string_view key, const json& value, Indent& field, IntegerRange allowed) {
  // The inner reader is rooted at the option's key, so nested errors name `key.spaces` or
  // `key.tabs`; exactly one of the two may appear, and either count is held to the option's
  // allowed range.
  MemberReader inner(top.object(key, value), std::string(key));
  std::optional<std::int64_t> spaces, tabs;
  inner.ifPresent("spaces", [&](const json& v) { spaces = inner.integer("spaces", v, allowed); });
  inner.ifPresent("tabs", [&](const json& v) { tabs = inner.integer("tabs", v, allowed); });
  if (spaces && tabs) top.invalid(key, "Only one of \"tabs\" or \"spaces\" may be specified");
  if (!spaces && !tabs) top.invalid(key, "One of \"tabs\" or \"spaces\" must be specified");
  field = spaces ? Indent::spaces(*spaces) : Indent::tabs(*tabs);
}

void read(const MemberReader& top, std::string_view key, const json& value,
          FileScopedDeclarationPrivacyConfiguration& field, IntegerRange) {
  constexpr auto member = FileScopedDeclarationPrivacyConfiguration::accessLevelKey;
  MemberReader inner(top.object(key, value), std::string(key));
  // accessLevel is required: an object without it fails as missing from this option's object.
  field.accessLevel = inner.choice<AccessLevel>(member, inner.required(member));
}

void read(const MemberReader& top, std::string_view key, const json& value,
          NoAssignmentInExpressionsConfiguration& field, IntegerRange) {
  constexpr auto member = NoAssignmentInExpressionsConfiguration::allowedFunctionsKey;
  MemberReader inner(top.object(key, value), std::string(key));
  const json& list = inner.required(member);
  if (!list.is_array()) inner.typeMismatch(member, "an array", list);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i)
    names.push_back(inner.string(std::string(member) + "[" + std::to_string(i) + "]", list[i]));
  field.allowedFunctions = std::move(names);
}

// The older object form, e.g. {"always": {}}; keys other than the three choices are ignored.
MultilineStringReflowBehavior readLegacyReflow(const MemberReader& top, std::string_view key, const json& value) {
  MemberReader inner(top.object(key, value), std::string(key));
  std::optional<MultilineStringReflowBehavior> found;
  // Counts how many of the three choice names appear, each of which must hold an object; zero or
  // several, such as {"always": {}, "never": {}}, fail.
  int known = 0;
  for (auto behavior : ChoiceList<MultilineStringReflowBehavior>::values) {
    if (const json* member = inner.find(toString(behavior))) {
      inner.object(toString(behavior), *member);
      found = behavior;
      ++known;
    }
  }
  if (known != 1) top.invalid(key, "Invalid number of keys found, expected one.");
  return *found;
}

// The string form, or else the older object form.
void read(const MemberReader& top, std::string_view key, const json& value, MultilineStringReflowBehavior& field,
          IntegerRange) {
  // Any error from the string form, including a non-string value or an unknown name, falls through
  // to the object form, so a misspelled string ends up reported as not being an object.
  try {
    field = top.choice<MultilineStringReflowBehavior>(key, value);
  } catch (const ConfigurationReadError&) {
    field = readLegacyReflow(top, key, value);
  }
}

Configuration decode(const json& document) {
  MemberReader top(document, "");
  if (!document.is_object())
    throw ConfigurationReadError("", "expected a JSON object but found " + describeType(document));

  Configuration configuration;
  // version is read and checked before any option, so a newer version fails even when its options
  // would decode.
  top.ifPresent("version", [&](const json& v) { configuration.version = top.integer("version", v); });
  if (configuration.version > Configuration::highestSupportedVersion)
    throw TressloError::unsupportedConfigurationVersion(configuration.version,
                                                        Configuration::highestSupportedVersion);
// Each OPTION entry in OptionList.def expands to one optional member read, using the read overload
// that matches its field type and its declared range.
#define OPTION(Name, Type, Default, Allowed) \
  top.ifPresent(#Name, [&](const json& v) { read(top, #Name, v, configuration.Name, Allowed); });
#include "tresslo/OptionList.def"
  // Every rules member must be a boolean; a present rules object replaces configuration.rules with
  // exactly the listed entries.
  top.ifPresent("rules", [&](const json& v) {
    MemberReader inner(top.object("rules", v), "rules");
    RuleEnablements rules;
    for (const auto& [name, enabled] : v.items()) rules.emplace(name, inner.boolean(name, enabled));
    configuration.rules = std::move(rules);
  });
  return configuration;
}

// One writer per option type, the inverse of its reader.
template <typename Value>
  requires std::is_arithmetic_v<Value> || std::is_same_v<Value, RuleEnablements>
json toJson(const Value& value) {
  return json(value);
}

template <typename Choice>
  requires std::is_enum_v<Choice>
json toJson(Choice choice) {
  return toString(choice);
}

// An indent writes as a one-member object such as {"spaces": 2}, the shape its reader requires.
json toJson(const Indent& indent) { return json{{toString(indent.kind), indent.count}}; }

json toJson(const FileScopedDeclarationPrivacyConfiguration& value) {
  return {{FileScopedDeclarationPrivacyConfiguration::accessLevelKey, toString(value.accessLevel)}};
}

json toJson(const NoAssignmentInExpressionsConfiguration& value) {
  return {{NoAssignmentInExpressionsConfiguration::allowedFunctionsKey, value.allowedFunctions}};
}

json document(const Configuration& configuration) {
  json document = {{"version", toJson(configuration.version)}, {"rules", toJson(configuration.rules)}};
// Writes every option from OptionList.def under its own name, the same names decode reads.
#define OPTION(Name, Type, Default, Allowed) document[#Name] = toJson(configuration.Name);
#include "tresslo/OptionList.def"
  return document;
}

// The keys a `.tresslo` file may hold: those of the written default record, so that they follow the field
// list.
const std::set<std::string, std::less<>>& knownKeys() {
  // Built once on first use from the written keys of the default record, so an option added to
  // OptionList.def becomes known with no second list.
  static const std::set<std::string, std::less<>> keys = [] {
    std::set<std::string, std::less<>> names;
    // Named: a temporary in the loop's range expression would be gone before the loop reads its keys.
    const json written = document(Configuration());
    for (const auto& [key, value] : written.items()) names.insert(key);
    return names;
  }();
  return keys;
}

// Levenshtein distance kept in one row: diagonal holds the previous row's value at j-1 before it
// is overwritten; "kitten" to "sitting" gives 3.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// " (did you mean `x`?)" for the closest candidate when it is close enough to be a likely misspelling.
template <typename Names>
std::string suggestion(std::string_view name, const Names& candidates) {
  std::string_view best;
  // A candidate must be within max(2, length/3) edits: up to 3 for an 11-letter name, up to 2 for
  // a 5-letter name.
  std::size_t bestDistance = std::max<std::size_t>(2, name.size() / 3) + 1;
  for (const auto& entry : candidates) {
    std::string_view candidate;
    // Map-like candidate lists supply their keys, sets their elements.
    if constexpr (requires { entry.first; })
      candidate = entry.first;
    else
      candidate = entry;
    // Only a strictly smaller distance replaces the best, so among equal distances the first
    // candidate in iteration order wins.
    if (std::size_t distance = editDistance(name, candidate); distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best.empty() ? "" : " (did you mean `" + std::string(best) + "`?)";
}

// Error codes are not checked; a failed query counts as not readable.
bool isReadableFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error) &&
         ::access(path.c_str(), R_OK) == 0;
}

}  // namespace

Configuration Configuration::fromJson(std::string_view text, std::vector<ConfigurationWarning>* warnings) {
  std::map<std::string, std::size_t> keyOffsets;
  const json document = parseJson5(text, &keyOffsets);
  // The position of a key path, or of its nearest listed ancestor (array elements are not listed).
  auto position = [&](std::string keyPath) -> std::pair<int, int> {
    while (!keyPath.empty()) {
      if (auto it = keyOffsets.find(keyPath); it != keyOffsets.end()) return lineAndColumn(text, it->second);
      std::size_t parent = keyPath.find_last_of(".[");
      keyPath.resize(parent == std::string::npos ? 0 : parent);
    }
    return {0, 0};
  };
  Configuration configuration;
  try {
    configuration = decode(document);
  } catch (const ConfigurationReadError& error) {
    // Errors that already have a position, or that have no key path such as a non-object document,
    // are rethrown as they are.
    if (error.line() != 0 || error.keyPath().empty()) throw;
    auto [line, column] = position(error.keyPath());
    throw error.at(line, column);
  }
  // Without a warnings vector the unknown-key checks are skipped entirely.
  if (!warnings) return configuration;
  auto warn = [&](const std::string& keyPath, const std::string& message) {
    auto [line, column] = position(keyPath);
    warnings->push_back({keyPath, line, column, message});
  };
  for (const auto& [key, value] : document.items()) {
    // Only top-level keys are checked here; unknown members inside option objects are not
    // reported.
    if (!knownKeys().contains(key)) warn(key, "unknown key `" + key + "`" + suggestion(key, knownKeys()));
  }
  if (auto rules = document.find("rules"); rules != document.end()) {
    for (const auto& [name, enabled] : rules->items()) {
      // Rule names are checked against the registry's default table, not against the user's rules
      // map.
      if (!defaultRuleEnablements().contains(name))
        warn("rules." + name, "unknown rule `" + name + "`" + suggestion(name, defaultRuleEnablements()));
    }
  }
  return configuration;
}

Configuration Configuration::fromFile(const std::filesystem::path& file,
                                      std::vector<ConfigurationWarning>* warnings) {
  std::error_code error;
  // A directory is rejected up front with the EISDIR message.
  if (std::filesystem::is_directory(file, error))
    throw ConfigurationReadError("", "the file could not be read: " + std::string(std::strerror(EISDIR)));
  std::ifstream stream(file, std::ios::binary);
  if (!stream)
    throw ConfigurationReadError("", std::string("the file could not be read: ") + std::strerror(errno));
  std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (stream.bad())
    throw ConfigurationReadError("", std::string("the file could not be read: ") + std::strerror(errno));
  // Parse and option errors from fromJson propagate unchanged.
  return fromJson(text, warnings);
}

std::string Configuration::asJsonString() const {
  json document = tresslo::document(*this);
  try {
    return document.dump(2);
  } catch (const json::type_error& error) {
    // nlohmann::json reports invalid UTF-8 during dump as type_error 316; that case gets a plain
    // message, and other type errors keep theirs.
    if (error.id == 316) throw TressloError::configurationDumpFailed("The JSON was not valid UTF-8");
    throw TressloError::configurationDumpFailed(error.what());
  }
}

std::optional<std::filesystem::path> Configuration::urlForConfigurationFileApplyingTo(
    const std::filesystem::path& location,
    const std::function<void(const std::filesystem::path&, const std::string& reason)>& passedOver) {
  std::error_code error;
  // Resolved to an absolute, normalized path; if that fails, no file applies.
  std::filesystem::path path = std::filesystem::absolute(location, error).lexically_normal();
  if (error) return std::nullopt;
  // For `/a/b/` this gives `/a/b`, so the path names the directory itself.
  if (!path.has_filename() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
  // A directory gets a dummy last component so that the first parent_path step lands on the
  // directory and its own `.tresslo` is tried first; for a file the search starts in the file's
  // directory.
  if (std::filesystem::is_directory(path, error)) path /= "placeholder";
  while (true) {
    path = path.parent_path();
    std::filesystem::path candidate = path / ".tresslo";
    if (isReadableFile(candidate)) return candidate;
    // Candidates that exist but cannot be used, directories or unreadable entries, are reported to
    // passedOver when one is given; absent ones are skipped silently.
    if (struct stat info{}; passedOver && ::lstat(candidate.c_str(), &info) == 0) {
      if (std::filesystem::is_directory(candidate, error)) {
        passedOver(candidate, "it is a directory");
      } else if (::access(candidate.c_str(), R_OK) != 0) {
        passedOver(candidate, std::strerror(errno));
      }
    }
    // The root's own `.tresslo` is tried before the search ends.
    if (path == path.root_path()) return std::nullopt;
  }
}

const RuleEnablements& Configuration::defaultRuleEnablements() {
  // Built once from the registry, mapping each rule to whether it is on by default.
  static const RuleEnablements table = [] {
    RuleEnablements rules;
    for (const auto& rule : RuleRegistry::rules) rules.emplace(rule.name, rule.enabledByDefault);
    return rules;
  }();
  return table;
}

std::string_view toString(Indent::Kind kind) {
  switch (kind) {
    case Indent::Kind::tabs:
      return "tabs";
    case Indent::Kind::spaces:
      return "spaces";
  }
  // A value outside the enumeration gives an empty string.
  return {};
}

std::string_view toString(AccessLevel level) {
  switch (level) {
    case AccessLevel::private_:
      return "private";
    case AccessLevel::fileprivate:
      return "fileprivate";
  }
  return {};
}

std::string_view toString(MultilineTrailingCommaBehavior behavior) {
  switch (behavior) {
    case MultilineTrailingCommaBehavior::alwaysUsed:
      return "alwaysUsed";
    case MultilineTrailingCommaBehavior::neverUsed:
      return "neverUsed";
    case MultilineTrailingCommaBehavior::keptAsWritten:
      return "keptAsWritten";
  }
  return {};
}

std::string_view toString(MultilineStringReflowBehavior behavior) {
  switch (behavior) {
    case MultilineStringReflowBehavior::never:
      return "never";
    case MultilineStringReflowBehavior::onlyLinesOverLength:
      return "onlyLinesOverLength";
    case MultilineStringReflowBehavior::always:
      return "always";
  }
  return {};
}

}  // namespace tresslo
