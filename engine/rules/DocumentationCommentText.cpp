#include "rules/DocumentationCommentText.h"

#include <vector>

namespace tresslo {

namespace {

using syntax::TriviaKind;
using syntax::TriviaPiece;

// One line of the comment while it is assembled.
struct Line {
  // The line's text with its comment marker removed.
  std::string_view text;
  // Count of leading spaces and tabs, or the whole length for a blank line.
  std::size_t firstNonspaceDistance;
};

std::size_t leadingWhitespace(std::string_view text) {
  auto count = text.find_first_not_of(" \t");
  return count == std::string_view::npos ? text.size() : count;
}

// Doc comments, horizontal whitespace and one line break keep a run going. A blank line (two
// breaks in one piece) or any ordinary comment ends it.
bool continuesComment(const TriviaPiece& piece) {
  switch (piece.kind) {
    case TriviaKind::docLineComment:
    case TriviaKind::docBlockComment:
    case TriviaKind::spaces:
    case TriviaKind::tabs:
      return true;
    case TriviaKind::newlines:
    case TriviaKind::carriageReturns:
    case TriviaKind::carriageReturnLineFeeds:
      return piece.count() == 1;
    default:
      return false;
  }
}

DocumentationCommentText::Introducer combined(std::optional<DocumentationCommentText::Introducer> current,
                                              DocumentationCommentText::Introducer next) {
  return !current || *current == next ? next : DocumentationCommentText::Introducer::mixed;
}

// The lines of a `/**` comment; with a leading ` * ` on its first line after the opener, every line loses its
// ` * ` or ` *`.
void appendBlockLines(std::string_view comment, std::size_t indentation, std::vector<Line>& lines) {
  comment.remove_prefix(3);
  if (comment.ends_with("*/")) comment.remove_suffix(2);
  bool asterisks = false;
  auto marker = [indentation](std::string_view line) -> std::size_t {
    // The marker is only recognized after exactly `indentation` columns of spaces or tabs; the
    // result is how many characters to strip.
    if (line.size() < indentation + 2 || leadingWhitespace(line.substr(0, indentation)) != indentation)
      return 0;
    std::string_view rest = line.substr(indentation);
    if (rest.starts_with(" * ")) return indentation + 3;
    if (rest == " *") return indentation + 2;
    return 0;
  };
  // Whether asterisks are stripped is decided by the first line after the opener alone, and only
  // when the opener ends its line.
  if (comment.starts_with('\n')) {
    comment.remove_prefix(1);
    asterisks = marker(comment.substr(0, comment.find('\n'))) != 0;
  }
  while (true) {
    auto end = comment.find('\n');
    std::string_view line = comment.substr(0, end);
    // With stripping on, a line without the marker keeps its text whole.
    if (asterisks) line.remove_prefix(marker(line));
    lines.push_back({line, leadingWhitespace(line)});
    if (end == std::string_view::npos) break;
    comment.remove_prefix(end + 1);
  }
}

}  // namespace

std::optional<DocumentationCommentText> DocumentationCommentText::extractedFrom(
    const syntax::Trivia& trivia) {
  std::vector<TriviaPiece> pieces;
  for (auto piece : trivia) pieces.push_back(piece);
  // Walks back from the end to where the trailing run starts. For [line comment, two newlines, doc
  // line, one newline], the run starts at index 2.
  std::size_t runStart = pieces.size();
  while (runStart > 0 && continuesComment(pieces[runStart - 1])) --runStart;
  std::size_t start = runStart;
  // Skips whitespace and line breaks at the run's start to reach the first doc comment; if there
  // is none, there is no comment.
  while (start < pieces.size() && pieces[start].kind != TriviaKind::docLineComment &&
         pieces[start].kind != TriviaKind::docBlockComment)
    ++start;
  if (start == pieces.size()) return std::nullopt;

  std::size_t indentation = 0;
  // Spaces and tabs just before the first doc comment give the indentation used to match
  // block-comment asterisks.
  for (std::size_t index = start; index > 0; --index) {
    const auto& piece = pieces[index - 1];
    if (piece.kind != TriviaKind::spaces && piece.kind != TriviaKind::tabs) break;
    indentation += piece.length();
  }

  std::vector<Line> lines;
  std::optional<Introducer> introducer;
  for (std::size_t index = start; index < pieces.size(); ++index) {
    const auto& piece = pieces[index];
    if (piece.kind == TriviaKind::docLineComment) {
      // Drops the three-character `///`.
      std::string_view line = piece.text.substr(3);
      lines.push_back({line, leadingWhitespace(line)});
      introducer = combined(introducer, Introducer::line);
    } else if (piece.kind == TriviaKind::docBlockComment) {
      appendBlockLines(piece.text, indentation, lines);
      introducer = combined(introducer, Introducer::block);
    }
  }

  auto first = lines.begin();
  while (first != lines.end() && first->text.empty()) ++first;
  if (first == lines.end()) return std::nullopt;
  // The first non-blank line's indentation is removed from each line, or less where a line has
  // less. With " Summary" first, "   detail" keeps two spaces.
  std::size_t commonIndentation = first->firstNonspaceDistance;
  std::string text;
  for (auto line = first; line != lines.end(); ++line) {
    text += line->text.substr(std::min(line->firstNonspaceDistance, commonIndentation));
    text += '\n';
  }
  // `introducer` is set here, because the piece at `start` is a doc comment and so passed through
  // the loop above.
  return DocumentationCommentText{std::move(text), static_cast<std::uint32_t>(start), *introducer};
}

}  // namespace tresslo
