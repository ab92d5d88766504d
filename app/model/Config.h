#pragma once

#include "model/ConfigFileText.h"
#include "model/ConfigKey.h"
#include "model/ConfigValue.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vexlo {

// The editable picture of one project's `.tresslo` file: one ConfigValue per catalog option. It keeps the
// file's text as last read or written: a save changes only the members whose entries changed, so comments,
// order, layout and members the catalog does not know stay as their author wrote them.
class Config {
 public:
  using Entries = std::map<ConfigKey, std::shared_ptr<ConfigValue>>;
  using Entry = std::pair<ConfigKey, std::shared_ptr<ConfigValue>>;

  Config();
  ~Config();
  Config(const Config&) = delete;
  Config& operator=(const Config&) = delete;

  // One fresh entry per catalog option, every one off and at the engine's default.
  static Entries defaultEntries();

  const Entries& entries() const { return entries_; }
  // The entry of `key` as its value class.
  template <typename Value>
  std::shared_ptr<Value> entry(ConfigKey key) const {
    return std::dynamic_pointer_cast<Value>(entries_.at(key));
  }
  // The entries shown for a search text, sorted by raw value ignoring case. `rules` is shown when any rule's
  // name matches; narrowing the rule list is the view's business.
  std::vector<Entry> entries(QStringView searchText) const;

  // Replaces every entry with a fresh default object; the next save writes a whole new file holding only the
  // catalog's choices. Views must take the new entry objects.
  void reset();

  // Takes every entry's state from the file's parsed top level; anything but an object stands for no file.
  void load(const nlohmann::json& file);
  // A whole file's text for the current entries: pretty-printed, keys sorted at every level, "version" 1.
  QString jsonString() const;

  // Reads the `.tresslo` file at `path` as the engine reads it (JSON5). A missing file changes nothing. A
  // file that cannot be read or parsed leaves the entries as they are and is remembered in readError(), and
  // nothing is saved over it.
  void loadFile(const QString& path);

  enum class SaveResult {
    saved,
    unchanged,      // the file already holds every entry as it is
    failed,         // the file could not be written; it is as it was
    unreadable,     // readError() holds: the app does not write over what it could not read
    changedOnDisk,  // the file is not what was last read or written: reload it rather than write over it
  };
  // Writes the changed entries to `path`, atomically.
  SaveResult saveFile(const QString& path);
  // Why the file at the last loadFile() could not be read; nothing once it was read or found missing.
  const std::optional<QString>& readError() const { return readError_; }

 private:
  using WrittenValues = std::map<ConfigKey, std::optional<nlohmann::json>>;
  WrittenValues currentValues() const;
  void applyChanges(ConfigFileText& text) const;

  Entries entries_;
  std::optional<QString> readError_;
  // The file as last read or written: its bytes (nothing while there is no file), its text as the app edits
  // it, and every entry's value in it.
  std::optional<QByteArray> diskBytes_;
  std::optional<ConfigFileText> fileText_;
  WrittenValues written_;
};

}  // namespace vexlo
