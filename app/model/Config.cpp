/*
 * Holds one shared ConfigValue per catalog option and moves them between the editor and the
 * project's file. loadFile reads the bytes, parses them into a ConfigFileText, lets every entry
 * load from the parsed object and records each entry's JSON in written_. saveFile first checks
 * that the bytes on disk still equal diskBytes_. It then either edits a copy of the kept text
 * member by member through applyChanges or, with no kept text, writes jsonString() whole. After a
 * successful write, the new bytes, text and values become the baseline for the next save; reset()
 * drops the kept text, so the next save rewrites the file.
 */
#include "model/Config.h"

#include "model/ConfigEntryDefaults.h"
#include "model/ConfigValueRules.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace vexlo {

namespace {

constexpr std::string_view versionKey = "version";

// Raw values are ASCII; the C library's tolower would follow the process locale.
std::string asciiLowercased(std::string_view text) {
  // Only 'A' to 'Z' are shifted and every other byte passes through unchanged, so "LineLength"
  // gives "linelength".
  std::string lower(text);
  for (char& character : lower) {
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  }
  return lower;
}

// With no search text the rules entry shows only when it holds rules; with text, when any rule's
// key matches it.
bool rulesShown(const ConfigValueRules& value, QStringView searchText) {
  if (searchText.isEmpty()) return !value.rules.empty();
  return std::ranges::any_of(value.rules,
                             [searchText](const auto& rule) { return matches(rule.first, searchText); });
}

// The file's bytes, or nothing when there is no file; `error` says why a file that is there cannot be read.
std::optional<QByteArray> readBytes(const QString& path, QString* error) {
  QFile file(path);
  if (!file.exists()) return std::nullopt;
  QByteArray bytes;
  // A file that exists but cannot be opened gives empty bytes with `error` set, so callers must
  // check the error as well as the bytes.
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) *error = file.errorString();
  return bytes;
}

}  // namespace

Config::Config() : entries_(defaultEntries()) {}

Config::~Config() = default;

Config::Entries Config::defaultEntries() {
  Entries entries;
  // The entries sit in a std::map keyed by ConfigKey, so iteration follows the enum's order, not
  // the display order.
  for (ConfigKey key : allConfigKeys) entries.emplace(key, defaultEntry(key));
  return entries;
}

std::vector<Config::Entry> Config::entries(QStringView searchText) const {
  std::vector<Entry> shown;
  for (const auto& [key, value] : entries_) {
    // The rules entry is judged by its rule names; every other entry is judged by its own key's
    // raw value.
    const bool isShown = key == ConfigKey::rules
                             ? rulesShown(static_cast<const ConfigValueRules&>(*value), searchText)
                             : searchText.isEmpty() || matches(key, searchText);
    if (isShown) shown.emplace_back(key, value);
  }
  // The sort is stable, so keys whose lowercased raw values tie keep map order; case never decides
  // the order.
  std::ranges::stable_sort(shown, {},
                           [](const Entry& entry) { return asciiLowercased(rawValue(entry.first)); });
  return shown;
}

void Config::reset() {
  entries_ = defaultEntries();
  // Dropping the text makes saveFile write jsonString() whole, while diskBytes_ stays so the
  // on-disk check still compares against the last read.
  fileText_.reset();
}

void Config::load(const nlohmann::json& file) {
  for (const auto& [key, value] : entries_) value->load(file);
}

QString Config::jsonString() const {
  nlohmann::json file = nlohmann::json::object();
  // Keys come out sorted because nlohmann::json's default object type is a std::map.
  file[std::string(versionKey)] = 1;
  for (const auto& [key, value] : entries_) {
    if (auto member = value->jsonValue()) file[std::string(rawValue(key))] = std::move(*member);
  }
  try {
    // dump throws on a string that is not valid UTF-8, and then the text falls back to an empty
    // object.
    return QString::fromStdString(file.dump(2) + '\n');
  } catch (const nlohmann::json::exception&) {
    return QStringLiteral("{}");
  }
}

Config::WrittenValues Config::currentValues() const {
  WrittenValues values;
  for (const auto& [key, value] : entries_) values.emplace(key, value->jsonValue());
  return values;
}

void Config::loadFile(const QString& path) {
  QString error;
  const std::optional<QByteArray> bytes = readBytes(path, &error);
  // Old text and error are cleared before anything can fail, so no state from an earlier file
  // survives.
  diskBytes_ = bytes;
  fileText_.reset();
  readError_.reset();
  // A missing file leaves the entries and written_ as they were and no text, so the next save
  // writes a new file whole.
  if (!bytes) return;
  // When readBytes already reported an error, parsing is skipped and that error becomes the read
  // error.
  if (error.isEmpty()) fileText_ = ConfigFileText::read(bytes->toStdString(), &error);
  if (!fileText_) {
    readError_ = error;
    return;
  }
  load(fileText_->value());
  // written_ is taken after load, so only later edits count as changes.
  written_ = currentValues();
}

// Only members whose entries changed since the file was last read or written are touched. A rule table
// left empty goes altogether: an empty table would switch every rule off.
void Config::applyChanges(ConfigFileText& text) const {
  const std::string rules(rawValue(ConfigKey::rules));
  for (const auto& [key, now] : currentValues()) {
    const auto before = written_.find(key);
    // A key with no recorded value counts as not written.
    const std::optional<nlohmann::json> wasWritten = before == written_.end() ? std::nullopt : before->second;
    // Unchanged entries are skipped, which keeps their text byte for byte.
    if (now == wasWritten) continue;
    const std::string name(rawValue(key));
    if (key != ConfigKey::rules) {
      if (now) {
        text.set({name}, *now);
      } else {
        text.remove({name});
      }
      continue;
    }
    // Rules are compared one rule at a time, so turning one rule on inserts one member into the
    // existing table.
    const nlohmann::json nowRules = now.value_or(nlohmann::json::object());
    const nlohmann::json beforeRules = wasWritten.value_or(nlohmann::json::object());
    for (const RuleKey rule : allRuleKeys) {
      const std::string ruleName(rawValue(rule));
      const bool isOn = nowRules.contains(ruleName);
      // A rule is skipped when it is on in both or off in both and, when on, its value is equal.
      if (isOn == beforeRules.contains(ruleName) && (!isOn || nowRules[ruleName] == beforeRules[ruleName])) continue;
      if (isOn) {
        text.set({rules, ruleName}, nowRules[ruleName]);
      } else {
        text.remove({rules, ruleName});
      }
    }
    // This is checked after the rule edits, so a table whose last rule was just removed goes too.
    if (text.isEmptyObject({rules})) text.remove({rules});
  }
}

Config::SaveResult Config::saveFile(const QString& path) {
  // Refused before anything on disk is read or written.
  if (readError_) return SaveResult::unreadable;
  QString error;
  // Reads the file again and compares it with the last bytes; a missing file matches only when
  // none was there before.
  if (readBytes(path, &error) != diskBytes_ || !error.isEmpty()) return SaveResult::changedOnDisk;
  std::string text;
  if (fileText_) {
    // A copy is edited, so a throw from applyChanges leaves fileText_ as it was.
    ConfigFileText edited = *fileText_;
    try {
      applyChanges(edited);
    } catch (const std::runtime_error&) {
      return SaveResult::failed;  // an edit the reader would not take back is never written
    }
    if (edited.text() == fileText_->text()) return SaveResult::unchanged;
    text = edited.text();
  } else {
    text = jsonString().toStdString();
  }
  const QByteArray bytes = QByteArray::fromStdString(text);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves the old file in place.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    return SaveResult::failed;
  diskBytes_ = bytes;
  // Reading the written text back lets the next save edit from it, and written_ then holds the
  // values just saved.
  fileText_ = ConfigFileText::read(text, &error);
  written_ = currentValues();
  return SaveResult::saved;
}

}  // namespace vexlo
