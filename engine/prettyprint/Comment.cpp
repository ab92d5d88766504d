#include "prettyprint/Comment.h"

#include "prettyprint/IndentationText.h"
#include "prettyprint/TextWidth.h"

namespace tresslo {
namespace {

constexpr std::string_view trailingWhitespace = " \t\n\v\f\r";
constexpr std::string_view blockCommentEnd = "*/";

std::string_view withoutTrailingWhitespace(std::string_view line) {
  auto end = line.find_last_not_of(trailingWhitespace);
  return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

bool isBlock(Comment::Kind kind) { return kind == Comment::Kind::block || kind == Comment::Kind::docBlock; }

// Block comment lines after the first whose source indentation can be replaced by the printer's.
bool hasReindentableLines(const std::vector<std::string_view>& lines, std::string_view sourceIndentation) {
  // The first line is skipped because it follows the opening marker. Empty lines pass. A comment
  // with a single line always returns true.
  for (std::size_t index = 1; index < lines.size(); ++index)
    if (!lines[index].empty() && !lines[index].starts_with(sourceIndentation)) return false;
  return true;
}

}  // namespace

std::string_view Comment::marker(Kind kind) {
  switch (kind) {
    case Kind::line:
      return "//";
    case Kind::docLine:
      return "///";
    case Kind::block:
      return "/*";
    case Kind::docBlock:
      return "/**";
  }
  // Reached only for a value outside the four kinds, and then returns an empty view.
  return {};
}

Comment::Comment(Kind kind, std::optional<Indent> leadingIndent, std::string_view fullText, TextWidth& width)
    : kind(kind), leadingIndent(leadingIndent) {
  // The min keeps substr in range when the text is shorter than its marker.
  std::string_view body = fullText.substr(std::min(marker(kind).size(), fullText.size()));
  if (!isBlock(kind)) {
    length = width.of(fullText);
    text.emplace_back(body);
    return;
  }
  // An unterminated block comment keeps all of its text.
  if (body.ends_with(blockCommentEnd)) body.remove_suffix(blockCommentEnd.size());
  length = static_cast<std::int64_t>(marker(kind).size()) + 3;
  // For example, the body " a  \n b" splits at index 4: the first piece " a  " is trimmed to " a",
  // and the search resumes at 5, where the last piece " b" is kept as written.
  for (std::size_t start = 0;;) {
    std::size_t newline = body.find('\n', start);
    std::string_view piece =
        body.substr(start, newline == std::string_view::npos ? newline : newline - start);
    // The last piece keeps its trailing spaces: they stand before "*/".
    if (newline != std::string_view::npos) piece = withoutTrailingWhitespace(piece);
    length += width.of(piece);
    text.emplace_back(piece);
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
}

std::string Comment::render(std::span<const Indent> indentation) const {
  std::string rendered(marker(kind));
  if (!isBlock(kind)) {
    // Line comment pieces after the first are each put on a new line, with the printer's
    // indentation and the marker again, and trailing whitespace is trimmed from every piece.
    std::string separator = '\n' + indentationText(indentation);
    separator += rendered;
    for (std::size_t index = 0; index < text.size(); ++index) {
      if (index > 0) rendered += separator;
      rendered += withoutTrailingWhitespace(text[index]);
    }
    return rendered;
  }

  std::string sourceIndentation =
      leadingIndent ? indentationText(std::span(&*leadingIndent, 1)) : std::string();
  // Re-indenting needs a known source indentation, more than one line, and every non-empty later
  // line starting with that indentation. Otherwise the lines are printed exactly as written.
  bool reindents = leadingIndent && text.size() > 1 && hasReindentableLines(text, sourceIndentation);
  std::string printerIndentation = reindents ? indentationText(indentation) : std::string();
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (index > 0) rendered += '\n';
    std::string_view line = text[index];
    // Blank lines stay empty, so re-indenting never leaves trailing whitespace.
    if (reindents && index > 0 && !line.empty()) {
      rendered += printerIndentation;
      line.remove_prefix(std::min(sourceIndentation.size(), line.size()));
    }
    rendered += line;
  }
  // The closing marker is added after the last line in every case.
  return rendered += blockCommentEnd;
}

}  // namespace tresslo
