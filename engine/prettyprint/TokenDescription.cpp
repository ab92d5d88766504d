/*
 * Renders one layout token as a bracketed debug line. describeToken visits the token variant with
 * a Describer, which writes the case name, its payload and the printed length the caller passes
 * in. The describe overloads turn break kinds, newline behaviors, printer-control kinds and
 * comment kinds into text for the Describer. After the visit, describeToken adds " Idx: n]" unless
 * the case has already closed its own bracket, which only the enable- and disable-formatting cases
 * do.
 */
#include "prettyprint/TokenDescription.h"

#include <sstream>

namespace tresslo {
namespace {

const char* boolText(bool value) { return value ? "true" : "false"; }

// An open break reports only block versus continuation, and a close break reports only mustBreak.
// A kind that matches no case falls out of the switch and yields an empty string.
std::string describe(BreakKind kind) {
  switch (kind.kind) {
    case BreakKind::Case::open:
      return kind.openKind == OpenBreakKind::block ? "open(block)" : "open(continuation)";
    case BreakKind::Case::close:
      return std::string("close(mustBreak: ") + boolText(kind.mustBreak) + ")";
    case BreakKind::Case::continue_:
      return "continue";
    case BreakKind::Case::same:
      return "same";
    case BreakKind::Case::reset:
      return "reset";
    case BreakKind::Case::contextual:
      return "contextual";
  }
  return {};
}

// The one flag field prints under two names: ignoresDiscretionary for elective and discretionary
// for soft. For example, soft with count 2 and flag true gives "soft(count: 2, discretionary:
// true)". Only soft and hard print the count.
std::string describe(NewlineBehavior newlines) {
  switch (newlines.kind) {
    case NewlineBehavior::Case::elective:
      return std::string("elective(ignoresDiscretionary: ") + boolText(newlines.flag) + ")";
    case NewlineBehavior::Case::soft:
      return "soft(count: " + std::to_string(newlines.count) + ", discretionary: " + boolText(newlines.flag) +
             ")";
    case NewlineBehavior::Case::hard:
      return "hard(count: " + std::to_string(newlines.count) + ")";
    case NewlineBehavior::Case::escaped:
      return "escaped";
  }
  return {};
}

// Any case other than enableBreaking is described as disableBreaking, with its allowDiscretionary
// flag.
std::string describe(PrinterControlKind kind) {
  if (kind.kind == PrinterControlKind::Case::enableBreaking) return "enableBreaking";
  return std::string("disableBreaking(allowDiscretionary: ") + boolText(kind.allowDiscretionary) + ")";
}

const char* describe(Comment::Kind kind) {
  switch (kind) {
    case Comment::Kind::line:
      return "Line";
    case Comment::Kind::docLine:
      return "DocLine";
    case Comment::Kind::block:
      return "Block";
    case Comment::Kind::docBlock:
      return "DocBlock";
  }
  return "";
}

// Writes the description of each case. Every line but the formatting switches' ends with the index.
struct Describer {
  std::ostringstream& out;
  std::int64_t length;
  bool endsWithIndex = true;

  // The length printed here is the caller's width for the token; it is not measured from the
  // token's text.
  void operator()(const SyntaxToken& token) { out << "[SYNTAX \"" << token.text() << "\" Length: " << length; }
  void operator()(const OpenToken& token) {
    out << (token.style == GroupBreakStyle::consistent ? "[OPEN Consistent" : "[OPEN Inconsistent")
        << " Length: " << length;
  }
  // Closing and region-marker cases carry no length.
  void operator()(const CloseToken&) { out << "[CLOSE"; }
  void operator()(const BreakToken& token) {
    out << "[BREAK Kind: " << describe(token.kind) << " Size: " << token.size << " Length: " << length
        << " NL: " << describe(token.newlines);
  }
  void operator()(const SpaceToken& token) {
    out << "[SPACE Size: " << token.size << " Flexible: " << boolText(token.flexible)
        << " Length: " << length;
  }
  void operator()(const CommentToken& token) {
    out << "[COMMENT " << describe(token.comment->kind) << " Length: " << length
        << " EOL: " << boolText(token.wasEndOfLine);
  }
  void operator()(const VerbatimRecordToken&) { out << "[VERBATIM Length: " << length; }
  void operator()(const PrinterControlToken& token) {
    out << "[PRINTER CONTROL Kind: " << describe(token.kind);
  }
  void operator()(const CommaDelimitedRegionStartToken&) { out << "[COMMA DELIMITED START"; }
  void operator()(const CommaDelimitedRegionEndToken&) { out << "[COMMA DELIMITED END"; }
  void operator()(const ContextualBreakingStartToken&) { out << "[START BREAKING CONTEXT"; }
  void operator()(const ContextualBreakingEndToken&) { out << "[END BREAKING CONTEXT"; }
  void operator()(const EnableFormattingToken& token) {
    out << "[ENABLE FORMATTING utf8 offset: ";
    // The sourceEnd sentinel prints as "none" rather than as a number.
    if (token.position == EnableFormattingToken::sourceEnd)
      out << "none";
    else
      out << token.position;
    out << "]";
    // The line is already closed with "]", so the index suffix must not follow it.
    endsWithIndex = false;
  }
  void operator()(const DisableFormattingToken& token) {
    out << "[DISABLE FORMATTING utf8 offset: " << token.position << "]";
    endsWithIndex = false;
  }
};

}  // namespace

// For example, a non-flexible SpaceToken of size 1 with length 1 at index 3 gives "[SPACE Size: 1
// Flexible: false Length: 1 Idx: 3]", and a CloseToken at index 7 gives "[CLOSE Idx: 7]".
std::string describeToken(const Token& token, std::int64_t length, std::size_t index) {
  std::ostringstream out;
  Describer describer{out, length};
  // std::visit receives the describer as an lvalue, so it calls this same object rather than a
  // copy, and the endsWithIndex value set during the visit is the one tested below.
  std::visit(describer, token);
  if (describer.endsWithIndex) out << " Idx: " << index << "]";
  return out.str();
}

}  // namespace tresslo
