#pragma once

#include "tresslo/ConfigurationDocument.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexlo {

// The text of one `.tresslo` file as the engine reads it (JSON5, so comments and trailing commas are fine),
// changed one member at a time: an edit rewrites only that member's text and keeps every other byte, the
// comments, order and layout of the rest of the file as its author wrote them.
class ConfigFileText {
 public:
  // A path names a member of the top-level object ({"lineLength"}) or of one of its objects
  // ({"rules", "AlwaysUseLowerCamelCase"}).
  using Path = std::vector<std::string_view>;

  // The text read, or why it cannot be: not JSON5, or a top level that is not an object.
  static std::optional<ConfigFileText> read(std::string text, QString* error);

  const std::string& text() const { return text_; }
  const nlohmann::json& value() const { return document_.value; }

  // Edits throw std::runtime_error and change nothing if the result could not be read back.
  // Gives the member at `path` the value, adding it at the end of its object when absent (and the object
  // of a two-name path when that is absent or no object).
  void set(const Path& path, const nlohmann::json& value);
  // Takes the member at `path` out with its line when it stands alone there; nothing when it is absent.
  void remove(const Path& path);
  // The object at `path` exists in the text but holds no members.
  bool isEmptyObject(const Path& path) const;

 private:
  ConfigFileText(std::string text, tresslo::ConfigurationDocument document);
  const tresslo::ConfigurationMemberSpan* find(const Path& path) const;
  void insert(const tresslo::ConfigurationMemberSpan& object, std::string_view name, const nlohmann::json& value);
  struct Edit {
    std::size_t begin;
    std::size_t end;
    std::string with;
  };
  // Replaces the ranges (which do not overlap) and reads the text again. Throws, keeping the text as it was,
  // when the result is no longer readable.
  void edit(std::vector<Edit> edits);
  std::string indentationAt(std::size_t offset) const;

  std::string text_;
  tresslo::ConfigurationDocument document_;
};

}  // namespace vexlo
