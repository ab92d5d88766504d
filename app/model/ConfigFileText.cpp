/*
 * Edits a JSON5 configuration text in place, working by byte offsets. read parses the text into a
 * tresslo::ConfigurationDocument whose member spans give each member's begin, value range and
 * comma, and for objects their children; find walks these spans by name. set, insert and remove
 * turn a change into Edit ranges measured against the current text. edit applies the ranges and
 * parses again, so the spans are fresh for the next call, and the text is kept only when the new
 * parse succeeds. New values are pretty-printed with two spaces and indented to match the
 * surrounding line.
 */
#include "model/ConfigFileText.h"

#include <algorithm>
#include <stdexcept>

namespace vexlo {
namespace {

using tresslo::ConfigurationMemberSpan;

// One nesting level, the same width as dump(2) uses.
constexpr std::string_view indentStep = "  ";

// Carriage returns count as blank, so CRLF line endings don't stop a whole-line removal.
bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\r") == std::string_view::npos; }

// The value as the app writes values: pretty-printed, its inner lines indented to stand under `indentation`.
std::string render(const nlohmann::json& value, const std::string& indentation) {
  std::string rendered = value.dump(2);
  // Every line after the first gets the indentation, since the first line follows the key: {"a":1}
  // under two spaces becomes "{\n    \"a\": 1\n  }".
  for (std::size_t at = rendered.find('\n'); at != std::string::npos; at = rendered.find('\n', at + 1))
    rendered.insert(at + 1, indentation);
  return rendered;
}

}  // namespace

std::optional<ConfigFileText> ConfigFileText::read(std::string text, QString* error) {
  try {
    tresslo::ConfigurationDocument document = tresslo::ConfigurationDocument::parse(text);
    // A text that parses but is an array or a scalar is refused here, so later code can take an
    // object at the root for granted.
    if (!document.value.is_object()) {
      if (error) *error = QStringLiteral("The top level is not an object.");
      return std::nullopt;
    }
    return ConfigFileText(std::move(text), std::move(document));
  } catch (const std::runtime_error& problem) {
    if (error) *error = QString::fromUtf8(problem.what());
    return std::nullopt;
  }
}

ConfigFileText::ConfigFileText(std::string text, tresslo::ConfigurationDocument document)
    : text_(std::move(text)), document_(std::move(document)) {}

const ConfigurationMemberSpan* ConfigFileText::find(const Path& path) const {
  // An empty path yields the root span itself.
  const ConfigurationMemberSpan* span = &document_.root;
  for (const std::string_view name : path) {
    const ConfigurationMemberSpan* found = nullptr;
    // A repeated key counts with its last occurrence, as the reader does.
    for (const ConfigurationMemberSpan& member : span->members)
      if (member.name == name) found = &member;
    if (!found) return nullptr;
    span = found;
  }
  return span;
}

bool ConfigFileText::isEmptyObject(const Path& path) const {
  const ConfigurationMemberSpan* span = find(path);
  // True for a value that begins with '{' and has no member spans; an array or an absent path
  // gives false.
  return span && text_[span->valueBegin] == '{' && span->members.empty();
}

void ConfigFileText::set(const Path& path, const nlohmann::json& value) {
  if (const ConfigurationMemberSpan* member = find(path)) {
    // Only the value's range is replaced, keeping the key, the comma and any comments around them.
    edit({{member->valueBegin, member->valueEnd, render(value, indentationAt(member->begin))}});
    return;
  }
  // The path must not be empty, since end() - 1 needs at least one name.
  const Path parentPath(path.begin(), path.end() - 1);
  const ConfigurationMemberSpan* parent = find(parentPath);
  if (parent && text_[parent->valueBegin] == '{') {
    insert(*parent, path.back(), value);
  } else {
    // When the parent is missing or not an object, the whole parent is set to a one-member object:
    // {"rules","X"} with no rules member sets {"rules"} to {"X": value}.
    nlohmann::json object = nlohmann::json::object();
    object[std::string(path.back())] = value;
    set(parentPath, object);
  }
}

// After the object's last member, on a line of its own when the object spans lines; a member that had a
// trailing comma keeps that style.
void ConfigFileText::insert(const ConfigurationMemberSpan& object, std::string_view name,
                            const nlohmann::json& value) {
  const std::string key = nlohmann::json(std::string(name)).dump() + ": ";
  // True when a newline lies between the object's opening brace and its end.
  const bool multiline = text_.find('\n', object.valueBegin) < object.objectEnd;
  if (object.members.empty()) {
    const std::string outer = indentationAt(object.begin);
    const std::string inner = outer + std::string(indentStep);
    // For an empty object the text goes right after '{': a one-line "{}" at no indentation becomes
    // "{\n  \"k\": v\n}", while a multi-line one keeps its own newline before the brace.
    edit({{object.valueBegin + 1, object.valueBegin + 1,
           "\n" + inner + key + render(value, inner) + (multiline ? "" : "\n" + outer)}});
    return;
  }
  const ConfigurationMemberSpan& last = object.members.back();
  // The new text starts after the last member's comma, or right after its value when it has none.
  const std::size_t afterLast = last.comma ? *last.comma + 1 : last.valueEnd;
  const std::size_t lineEnd = text_.find('\n', afterLast);
  const std::string indentation = indentationAt(last.begin);
  const std::string member = key + render(value, indentation);
  // lineEnd < objectEnd means the closing brace is on a later line than the last member.
  if (multiline && lineEnd < object.objectEnd) {
    // Below the last member's line, so a comment at its end stays with it.
    std::vector<Edit> edits{{lineEnd, lineEnd, "\n" + indentation + member + (last.comma ? "," : "")}};
    // Without a trailing comma, the old last member needs one now.
    if (!last.comma) edits.push_back({last.valueEnd, last.valueEnd, ","});
    edit(std::move(edits));
  } else if (last.comma) {
    edit({{afterLast, afterLast, " " + member + ","}});
  } else {
    // In a one-line object, ", " goes before the new member.
    edit({{last.valueEnd, last.valueEnd, ", " + member}});
  }
}

void ConfigFileText::remove(const Path& path) {
  const ConfigurationMemberSpan* member = find(path);
  // The root itself is never removed.
  if (!member || path.empty()) return;
  const ConfigurationMemberSpan* parent = find(Path(path.begin(), path.end() - 1));
  // The member before a removed last member loses its comma, so a strict JSON file stays strict.
  std::optional<std::size_t> previousComma;
  // Only a member with no comma of its own can be the last one. The loop then keeps the comma
  // state of the latest earlier sibling in member order.
  if (!member->comma) {
    for (const ConfigurationMemberSpan& sibling : parent->members)
      if (&sibling != member && sibling.begin < member->begin) previousComma = sibling.comma;
  }
  std::size_t begin = member->begin;
  std::size_t end = member->comma ? *member->comma + 1 : member->valueEnd;
  // The start of the member's line: one past the previous newline, or 0 on the first line.
  const std::size_t lineStart = text_.rfind('\n', begin) == std::string::npos ? 0 : text_.rfind('\n', begin) + 1;
  const std::size_t lineEnd = std::min(text_.find('\n', end), text_.size());
  // When only whitespace surrounds the member on its line, the whole line and its newline go, so
  // no blank line is left behind.
  if (isBlank(std::string_view(text_).substr(lineStart, begin - lineStart)) &&
      isBlank(std::string_view(text_).substr(end, lineEnd - end))) {
    begin = lineStart;
    end = lineEnd < text_.size() ? lineEnd + 1 : lineEnd;
  }
  std::vector<Edit> edits{{begin, end, {}}};
  if (previousComma) edits.push_back({*previousComma, *previousComma + 1, {}});
  edit(std::move(edits));
}

// Edits are applied from the back, so each one's offsets still hold, and the text is read once afterwards.
void ConfigFileText::edit(std::vector<Edit> edits) {
  // Sorting by descending begin keeps the earlier offsets valid while the later ranges change.
  std::ranges::sort(edits, std::greater{}, &Edit::begin);
  std::string text = text_;
  for (const Edit& change : edits) text.replace(change.begin, change.end - change.begin, change.with);
  // parse throws before text_ is assigned, so a failed edit leaves text_ and document_ as they
  // were.
  document_ = tresslo::ConfigurationDocument::parse(text);
  text_ = std::move(text);
}

std::string ConfigFileText::indentationAt(std::size_t offset) const {
  // The search starts at offset - 1 so that a newline sitting at offset itself is not taken as
  // this line's start.
  const std::size_t lineStart = text_.rfind('\n', offset == 0 ? 0 : offset - 1);
  const std::size_t start = lineStart == std::string::npos ? 0 : lineStart + 1;
  const std::string_view before = std::string_view(text_).substr(start, offset - start);
  const std::size_t indentEnd = before.find_first_not_of(" \t");
  // Only leading spaces and tabs count: for "  \"a\": 1" with offset at the quote, it gives two
  // spaces.
  return std::string(before.substr(0, indentEnd == std::string_view::npos ? before.size() : indentEnd));
}

}  // namespace vexlo
