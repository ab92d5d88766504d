#pragma once

#include "model/ConfigKey.h"
#include "model/ConfigValue.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vexlo {

// The editable picture of one project's `.tresslo` file: one ConfigValue per catalog option, plus the
// members of the file that the catalog does not know, which every save writes back unchanged.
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

  // Replaces every entry with a fresh default object and forgets the file's other members, so the next save
  // writes only the version. Views must take the new entry objects.
  void reset();

  // Takes every entry's state from the file's parsed top level; anything but an object stands for no file.
  void load(const nlohmann::json& file);
  // The file text for the current entries: pretty-printed, keys sorted at every level, "version" 1.
  QString jsonString() const;

  // Reads the `.tresslo` file at `path` as strict JSON. A missing file changes nothing. A file that cannot
  // be read or parsed leaves the entries as they are and is remembered in readError(), so that saving does
  // not replace what the user wrote (the engine accepts comments, for example).
  void loadFile(const QString& path);
  // Writes jsonString() to `path`, atomically. Refuses while readError() holds; false when nothing was
  // written.
  bool saveFile(const QString& path) const;
  // Why the file at the last loadFile() could not be read; nothing once it was read or found missing.
  const std::optional<QString>& readError() const { return readError_; }

 private:
  struct OtherMembers;

  Entries entries_;
  std::unique_ptr<OtherMembers> otherMembers_;
  std::optional<QString> readError_;
};

}  // namespace vexlo
