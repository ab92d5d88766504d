/*
 * Converts the engine's findings into self-contained records and renders them in the four reporter
 * formats. FindingConverter indexes where each line of one file's text starts, so it can recount
 * byte columns as code-point columns while copying category, message, location and notes into a
 * ReportedFinding. textReport and githubReport render one finding at a time. jsonReport and
 * sarifReport take the whole run's findings at once and produce one document. A finding or note
 * without a location falls back to the linted file's name in every format.
 */
#include "cli/FindingReport.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <nlohmann/json.hpp>

#include "cli/Messages.h"
#include "tresslo/Version.h"

namespace tresslo::cli {

using nlohmann::ordered_json;

// Only these exact lowercase names match; any other spelling, the empty name included, yields no
// reporter, so the option parser can reject it.
std::optional<Reporter> reporterNamed(std::string_view name) {
  if (name == "text") return Reporter::text;
  if (name == "json") return Reporter::json;
  if (name == "sarif") return Reporter::sarif;
  if (name == "github") return Reporter::github;
  return std::nullopt;
}

FindingConverter::FindingConverter(std::string file, std::string_view source)
    : file_(std::move(file)), source_(source) {
  lineStarts_.push_back(0);
  for (std::size_t i = 0; i < source.size(); ++i)
    if (source[i] == '\n') lineStarts_.push_back(i + 1);
}

std::optional<ReportedLocation> FindingConverter::convert(const std::optional<Finding::Location>& location) const {
  if (!location) return std::nullopt;
  // codePointColumn starts equal to the byte column and is recounted only when the location lies
  // in this file on a line the table knows; otherwise both columns keep the byte value.
  ReportedLocation reported{location->file, location->line, location->column, location->column};
  // Locations in other files (none today) keep their byte column.
  if (location->file != file_ || location->line < 1 || static_cast<std::size_t>(location->line) > lineStarts_.size())
    return reported;
  const std::size_t start = lineStarts_[static_cast<std::size_t>(location->line) - 1];
  // The prefix before the column is column-1 bytes from the line start, clamped to the text so a
  // column past the end reads nothing beyond it; for a line "é=1" (é is two bytes) and byte column
  // 4, the prefix holds three bytes, two of which start code points, so the code-point column is
  // 3.
  const std::size_t end = std::min(source_.size(), start + static_cast<std::size_t>(std::max(location->column - 1, 0)));
  // Every byte that does not continue a UTF-8 sequence starts a code point.
  reported.codePointColumn = 1 + static_cast<int>(std::count_if(source_.begin() + static_cast<long>(start),
                                                                source_.begin() + static_cast<long>(end),
                                                                [](char byte) { return (byte & 0xC0) != 0x80; }));
  return reported;
}

ReportedFinding FindingConverter::convert(const Finding& finding) const {
  // The category's description is copied into a string, so the result no longer refers to the
  // engine's category object; notes start empty and are filled below.
  ReportedFinding reported{file_, std::string(finding.category->description()), finding.message.text,
                           convert(finding.location), {}};
  // Each note's location goes through the same conversion, so notes also carry both column kinds.
  for (const auto& note : finding.notes) reported.notes.push_back({note.message.text, convert(note.location)});
  return reported;
}

namespace {

std::string locatedLine(const std::optional<ReportedLocation>& location, std::string_view fallbackFile,
                        std::string_view severity, std::string_view message) {
  if (!location) return diagnosticLine(fallbackFile, 0, 0, severity, message);
  return diagnosticLine(location->file, location->line, location->column, severity, message);
}

// Escapes for workflow commands: data may not hold line breaks, property values neither ':' nor ','.
std::string githubEscaped(std::string_view text, bool property) {
  // Each input character is handled once, so an escape written here is never escaped again; '%'
  // itself becomes %25 so that a literal "%0A" in the text survives decoding unchanged.
  std::string out;
  for (char c : text) {
    if (c == '%') out += "%25";
    else if (c == '\r') out += "%0D";
    else if (c == '\n') out += "%0A";
    else if (property && c == ':') out += "%3A";
    else if (property && c == ',') out += "%2C";
    else out += c;
  }
  return out;
}

ordered_json jsonLocation(const std::optional<ReportedLocation>& location, std::string_view fallbackFile) {
  ordered_json object;
  // A missing location still yields the linted file's path, with null line and column, so every
  // entry has the same three keys in the same order.
  object["path"] = location ? location->file : std::string(fallbackFile);
  object["line"] = location ? ordered_json(location->line) : ordered_json(nullptr);
  object["column"] = location ? ordered_json(location->column) : ordered_json(nullptr);
  return object;
}

// A file path as a URI reference: relative paths stay relative, absolute ones become file URIs.
std::string uriOf(std::string_view path) {
  static constexpr char hex[] = "0123456789ABCDEF";
  // Only a path starting with '/' gets the file scheme; relative paths stay relative references.
  std::string uri = path.starts_with('/') ? "file://" : "";
  for (unsigned char c : path) {
    // Letters, digits, '-', '.', '_', '~' and '/' pass through; every other byte, including each
    // byte of a multi-byte UTF-8 character, becomes '%' and two uppercase hex digits, high nibble
    // first, so a space becomes %20.
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 0xF];
    }
  }
  return uri;
}

ordered_json sarifLocation(const std::optional<ReportedLocation>& location, std::string_view fallbackFile) {
  ordered_json physical;
  physical["artifactLocation"] = {{"uri", uriOf(location ? location->file : std::string(fallbackFile))}};
  // Regions use the code-point column, matching the columnKind declared for the run; no region is
  // written for a finding without a location.
  if (location) physical["region"] = {{"startLine", location->line}, {"startColumn", location->codePointColumn}};
  return {{"physicalLocation", physical}};
}

}  // namespace

std::string textReport(const ReportedFinding& finding) {
  std::string text =
      locatedLine(finding.location, finding.file, "warning", "[" + finding.category + "] " + finding.message);
  for (const auto& note : finding.notes) text += locatedLine(note.location, finding.file, "note", note.message);
  return text;
}

std::string githubReport(const ReportedFinding& finding) {
  // Property values have ':' and ',' encoded as well; the column given is the code-point one.
  std::string properties = "file=" + githubEscaped(finding.location ? finding.location->file : finding.file, true);
  if (finding.location) {
    properties += ",line=" + std::to_string(finding.location->line);
    properties += ",col=" + std::to_string(finding.location->codePointColumn);
  }
  properties += ",title=" + githubEscaped(finding.category, true);
  // Notes are folded into the message as extra lines; their line breaks are encoded below, so the
  // whole command stays on one output line.
  std::string message = finding.message;
  for (const auto& note : finding.notes) {
    message += "\nnote: " + note.message;
    if (note.location)
      message += " (" + std::to_string(note.location->line) + ":" + std::to_string(note.location->codePointColumn) + ")";
  }
  return "::warning " + properties + "::" + githubEscaped(message, false) + "\n";
}

std::string jsonReport(std::span<const ReportedFinding> findings) {
  ordered_json array = ordered_json::array();
  for (const auto& finding : findings) {
    ordered_json entry = jsonLocation(finding.location, finding.file);
    entry["severity"] = "warning";
    entry["category"] = finding.category;
    entry["message"] = finding.message;
    entry["notes"] = ordered_json::array();
    for (const auto& note : finding.notes) {
      ordered_json noteEntry = jsonLocation(note.location, finding.file);
      noteEntry["message"] = note.message;
      entry["notes"].push_back(std::move(noteEntry));
    }
    array.push_back(std::move(entry));
  }
  // Indent of two spaces; invalid UTF-8 in a message or path is replaced instead of making dump
  // throw, and a newline ends the document.
  return array.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string sarifReport(std::span<const ReportedFinding> findings) {
  // The map orders categories by name and drops duplicates, so each rule appears once in sorted
  // order and its index is its position in rules; categories B, A, B give rules A at 0 and B at 1.
  std::map<std::string, std::size_t> ruleIndex;
  for (const auto& finding : findings) ruleIndex.emplace(finding.category, 0);
  ordered_json rules = ordered_json::array();
  for (auto& [name, index] : ruleIndex) {
    index = rules.size();
    rules.push_back({{"id", name}, {"name", name}});
  }
  ordered_json results = ordered_json::array();
  for (const auto& finding : findings) {
    ordered_json result;
    result["ruleId"] = finding.category;
    // at cannot throw here, because every finding's category was inserted into the map above.
    result["ruleIndex"] = ruleIndex.at(finding.category);
    result["level"] = "warning";
    result["message"] = {{"text", finding.message}};
    result["locations"] = ordered_json::array({sarifLocation(finding.location, finding.file)});
    if (!finding.notes.empty()) {
      ordered_json related = ordered_json::array();
      for (const auto& note : finding.notes) {
        // A note without a location still becomes a related location, holding only its id and
        // message.
        ordered_json location = note.location ? sarifLocation(note.location, finding.file) : ordered_json::object();
        // Ids number this result's related locations from 0 in note order.
        location["id"] = related.size();
        location["message"] = {{"text", note.message}};
        related.push_back(std::move(location));
      }
      result["relatedLocations"] = std::move(related);
    }
    results.push_back(std::move(result));
  }
  // rules lists exactly the categories seen in this run, in the same order the ruleIndex values
  // refer to.
  ordered_json driver{{"name", "tresslo"}, {"version", std::string(version())}, {"rules", std::move(rules)}};
  ordered_json run{{"tool", {{"driver", std::move(driver)}}},
                   {"columnKind", "unicodeCodePoints"},
                   {"results", std::move(results)}};
  ordered_json log{{"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
                   {"version", "2.1.0"},
                   {"runs", ordered_json::array({std::move(run)})}};
  return log.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace tresslo::cli
