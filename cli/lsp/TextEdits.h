#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tresslo/Selection.h"

namespace tresslo::cli::lsp {

// Replaces `range` of the original text with `replacement`.
struct TextEdit {
  ByteRange range;
  std::string replacement;
  friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

// The edits, sorted and disjoint, that turn `original` into `revised` touching only what changed: lines are
// matched by a shortest edit script that ignores spaces and tabs, and each changed line or block is narrowed
// to its differing bytes, so an editor keeps its cursors, marks and undo history everywhere else. Edit
// boundaries never split a UTF-8 sequence or a "\r\n".
std::vector<TextEdit> minimalTextEdits(std::string_view original, std::string_view revised);

}  // namespace tresslo::cli::lsp
