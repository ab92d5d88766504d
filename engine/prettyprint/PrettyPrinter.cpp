#include "prettyprint/PrettyPrinter.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <type_traits>

#include "core/InternalError.h"
#include "prettyprint/IndentationText.h"
#include "prettyprint/TokenDescription.h"

namespace tresslo {
namespace {

constexpr std::int64_t lineLengthLimit = std::int64_t{1} << 32;

// Cuts the text after its last character that is neither a tab nor a space separator; all of it when it has
// none.
std::string_view withoutTrailingSpaces(std::string_view text) {
  auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  auto end = static_cast<std::int32_t>(text.size());
  for (std::int32_t position = end; position > 0;) {
    UChar32 character;
    U8_PREV(bytes, 0, position, character);
    if (character != '\t' && u_charType(character) != U_SPACE_SEPARATOR) return text.substr(0, end);
    end = position;
  }
  return text;
}

}  // namespace

PrettyPrinter::PrettyPrinter(const Context& context, std::string_view source, TokenStream tokens,
                             PrintMode mode, std::ostream* tokenStreamDump)
    : context_(context),
      maxLineLength_(
          std::clamp<std::int64_t>(context.configuration.lineLength, -lineLengthLimit, lineLengthLimit)),
      stream_(std::move(tokens)),
      source_(source),
      // Formatted text is about as long as the source.
      outputBuffer_(context.configuration.maximumBlankLines, context.configuration.tabWidth,
                    context.configuration.indentation, source.size() + source.size() / 8, width_),
      whitespaceOnly_(mode == PrintMode::whitespaceOnly),
      tokenStreamDump_(tokenStreamDump) {}

std::string PrettyPrinter::prettyPrint() {
  computeLengths();
  if (tokenStreamDump_)
    printTokens<true>();
  else
    printTokens<false>();
  if (!activeOpenBreaks_.empty())
    internalError("At least one .break(.open) was not matched by a .break(.close)");
  return outputBuffer_.takeOutput();
}

template <bool dumping>
void PrettyPrinter::printTokens() {
  const Length* measuredLength = lengths_.data();
  // Walked by reference: indexing 14-byte tokens costs a multiplication, paid only where the index is used.
  for (const Token& token : stream_.tokens) {
    visitToken(token, [&]<class Alternative>(const Alternative& alternative) {
      auto index = static_cast<std::size_t>(&token - stream_.tokens.data());
      // Of the other tokens only verbatim text prints by its width.
      std::int64_t length = 0;
      if constexpr (isMeasured<Alternative>)
        length = (measuredLength++)->value;
      else if constexpr (dumping || std::is_same_v<Alternative, VerbatimRecordToken>)
        length = widthOf(alternative);
      if constexpr (dumping) dumpToken(index, length);
      print(alternative, index, length);
    });
  }
}

// The width of a token that prints text or space; groups and breaks are measured by the length pass.
template <class Alternative>
std::int64_t PrettyPrinter::widthOf(const Alternative& token) {
  if constexpr (std::is_same_v<Alternative, SyntaxToken>) {
    auto text = token.text();
    return token.isKnownPrintableAscii() ? static_cast<std::int64_t>(text.size()) : width_.of(text);
  } else if constexpr (std::is_same_v<Alternative, SpaceToken>) {
    return token.size;
  } else if constexpr (std::is_same_v<Alternative, CommentToken>) {
    return token.comment->length;
  } else if constexpr (std::is_same_v<Alternative, VerbatimRecordToken>) {
    const auto& lines = token.verbatim->lines;
    return lines.empty() ? 0 : lines.size() == 1 ? width_.of(lines.front()) : maxLineLength_;
  } else if constexpr (std::is_same_v<Alternative, CommaDelimitedRegionEndToken>) {
    // Room for a comma the printer may add.
    return managesTrailingComma(token) && !token.isSingleElement ? 1 : 0;
  } else {
    return 0;
  }
}

// A group's `open` gets the width of everything up to its `close`; a break gets its own size plus everything
// up to the next break of its group or the group's end. Breaks that must fire count the whole line, so that
// every group around them is too wide to fit. Only opens and breaks keep a length, in stream order; the
// others are measured again when printed, which costs less than holding a length for every token.
void PrettyPrinter::computeLengths() {
  struct Unclosed {
    Length* length;
    bool isBreak;  // else a group's `open`
    bool isEscapedBreak;
  };
  // No token makes more than one length or one unclosed position, so both are written through cursors into
  // buffers sized for the whole stream: no growth checks, and nothing is zeroed first.
  std::size_t tokenCount = stream_.tokens.size();
  lengths_.resize(tokenCount);
  auto unclosed = std::make_unique_for_overwrite<Unclosed[]>(tokenCount);
  Length* nextLength = lengths_.data();
  Unclosed* const bottom = unclosed.get();
  Unclosed* top = bottom;
  std::int64_t total = 0;
  auto open = [&](bool isBreak, bool isEscapedBreak) {
    *top++ = {nextLength, isBreak, isEscapedBreak};
    (nextLength++)->value = -total;
  };
  auto closeLast = [&](std::int64_t extra) { (--top)->length->value += total + extra; };
  auto lastIsBreak = [&] { return top != bottom && top[-1].isBreak; };

  for (Token& token : stream_.tokens) {
    visitToken(token, [&]<class Alternative>(Alternative& alternative) {
      if constexpr (std::is_same_v<Alternative, OpenToken>) {
        open(false, false);
      } else if constexpr (std::is_same_v<Alternative, CloseToken>) {
        if (top == bottom) internalError("Bad index 1");
        bool closesBreak = lastIsBreak();
        closeLast(0);
        if (closesBreak) {
          if (top == bottom) internalError("Bad index 2");
          closeLast(0);
        }
      } else if constexpr (std::is_same_v<Alternative, BreakToken>) {
        bool isEscaped = alternative.newlines.kind == NewlineBehavior::Case::escaped;
        // Room for the backslash of an escaped newline before another one.
        if (lastIsBreak()) closeLast(top[-1].isEscapedBreak && isEscaped ? 1 : 0);
        open(true, isEscaped);
        auto newlines = alternative.newlines.kind;
        bool mayStayOnLine =
            newlines == NewlineBehavior::Case::elective || newlines == NewlineBehavior::Case::escaped;
        total += mayStayOnLine ? alternative.size : maxLineLength_;
      } else if constexpr (std::is_same_v<Alternative, CommentToken>) {
        if (!alternative.wasEndOfLine) total += alternative.comment->length;
      } else if constexpr (std::is_same_v<Alternative, SyntaxToken>) {
        auto text = alternative.text();
        if (isPrintableAsciiText(text)) {
          alternative.markPrintableAscii();
          total += static_cast<std::int64_t>(text.size());
        } else {
          total += width_.of(text);
        }
      } else {
        total += widthOf(alternative);
      }
    });
  }
  if (top != bottom) closeLast(0);
  lengths_.resize(static_cast<std::size_t>(nextLength - lengths_.data()));
}

void PrettyPrinter::dumpToken(std::size_t index, std::int64_t length) {
  const Token& token = stream_.tokens[index];
  if (std::holds_alternative<CloseToken>(token) && !debugIndent_.empty()) debugIndent_.pop_back();
  std::string indentation = indentationText(debugIndent_);
  *tokenStreamDump_ << indentation << describeToken(token, length, index) << '\n';
  if (auto* comment = std::get_if<CommentToken>(&token))
    *tokenStreamDump_ << indentation << comment->comment->render(debugIndent_) << '\n';
  else if (auto* verbatim = std::get_if<VerbatimRecordToken>(&token))
    *tokenStreamDump_ << indentation << verbatim->verbatim->render(debugIndent_) << '\n';
  else if (std::holds_alternative<OpenToken>(token))
    debugIndent_.push_back(Indent::spaces(2));
}

// Inlined into the print loop: the call would cost about as much as printing most tokens.
[[gnu::always_inline]] inline void PrettyPrinter::print(const SyntaxToken& token, std::size_t, std::int64_t) {
  if (token.text().empty()) return;
  lastBreak_ = false;
  if (token.isKnownPrintableAscii())
    outputBuffer_.appendPrintableAscii(token.text());
  else
    outputBuffer_.appendText(token.text());
}

// Inlined into the print loop, as syntax tokens are.
[[gnu::always_inline]] inline void PrettyPrinter::print(const OpenToken& token, std::size_t,
                                                        std::int64_t length) {
  // A consistent group right after a fired break breaks too, so its parts line up under one another.
  forceBreakStack_.push_back(token.style == GroupBreakStyle::consistent && (!fits(length) || lastBreak_));
}

void PrettyPrinter::print(const CloseToken&, std::size_t, std::int64_t) {
  if (!forceBreakStack_.empty()) forceBreakStack_.pop_back();
}

void PrettyPrinter::print(const BreakToken& token, std::size_t index, std::int64_t length) {
  switch (token.kind.kind) {
    case BreakKind::Case::open:
      return printBreak<BreakKind::Case::open>(token, index, length);
    case BreakKind::Case::close:
      return printBreak<BreakKind::Case::close>(token, index, length);
    case BreakKind::Case::continue_:
      return printBreak<BreakKind::Case::continue_>(token, index, length);
    case BreakKind::Case::same:
      return printBreak<BreakKind::Case::same>(token, index, length);
    case BreakKind::Case::reset:
      return printBreak<BreakKind::Case::reset>(token, index, length);
    case BreakKind::Case::contextual:
      return printBreak<BreakKind::Case::contextual>(token, index, length);
  }
}

template <BreakKind::Case kind>
void PrettyPrinter::printBreak(const BreakToken& token, std::size_t index, std::int64_t length) {
  bool mustBreak = !forceBreakStack_.empty() && forceBreakStack_.back();
  bool isContinuationIfBreakFires = kind == BreakKind::Case::continue_;
  bool restoresBlockIndent = false;
  if constexpr (kind == BreakKind::Case::open)
    openBreak(token.kind.openKind, length, mustBreak);
  else if constexpr (kind == BreakKind::Case::close)
    isContinuationIfBreakFires = closeBreak(token.kind.mustBreak, mustBreak, restoresBlockIndent);
  else if constexpr (kind == BreakKind::Case::reset)
    mustBreak = currentLineIsContinuation_;
  else if constexpr (kind == BreakKind::Case::contextual)
    isContinuationIfBreakFires = contextualBreak(length, mustBreak);

  bool overridesSuppression = false;
  bool fires = true;
  switch (token.newlines.kind) {
    case NewlineBehavior::Case::soft:
      mustBreak = true;
      overridesSuppression =
          shouldOverrideBreakSuppression_ || (token.newlines.flag && allowSuppressedDiscretionaryBreaks_);
      [[fallthrough]];
    case NewlineBehavior::Case::elective:
    case NewlineBehavior::Case::escaped:
      fires = (!isBreakingSuppressed() || overridesSuppression) && (mustBreak || !fits(length));
      break;
    case NewlineBehavior::Case::hard:
      break;
  }
  if constexpr (kind == BreakKind::Case::close) {
    // An end-of-line comment stays on the line it ended in the source: pushed onto a line of its own by the
    // scopes that close before it, it would read as a comment on the next statement the next time.
    if (fires && !token.kind.mustBreak && closesBeforeEndOfLineComment(index)) fires = false;
    // A scope closed by a break that fires spans two lines, as if the user had broken the line before the
    // break; the scope it took the block indent from keeps it lost either way, so a second pass agrees.
    if (restoresBlockIndent && !fires) setContributesBlockIndent(activeOpenBreaks_.back(), true);
  }

  if (fires) {
    setCurrentLineIsContinuation(isContinuationIfBreakFires);
    if (token.newlines.kind == NewlineBehavior::Case::escaped) {
      outputBuffer_.queueSpaces(token.size);
      outputBuffer_.appendText("\\");
    }
    outputBuffer_.appendNewlines(token.newlines, configuration().indentBlankLines);
    lastBreak_ = true;
  } else {
    if (outputBuffer_.isAtStartOfLine()) setCurrentLineIsContinuation(isContinuationIfBreakFires);
    outputBuffer_.queueSpaces(token.size);
    lastBreak_ = false;
  }
  shouldOverrideBreakSuppression_ = false;
}

void PrettyPrinter::openBreak(OpenBreakKind kind, std::int64_t length, bool mustBreak) {
  std::int64_t lineNumber = compensatedLineNumber();
  // Of several block scopes opened on one line, only the last indents its body.
  if (!activeOpenBreaks_.empty() && kind == OpenBreakKind::block &&
      activeOpenBreaks_.back().lineNumber == lineNumber)
    setContributesBlockIndent(activeOpenBreaks_.back(), false);

  bool continuationIndents = kind == OpenBreakKind::continuation &&
                             (outputBuffer_.isAtStartOfLine() || mustBreak || length > remainingWidth());
  pushOpenBreak(
      {kind, lineNumber, currentLineIsContinuation_ || continuationIndents, kind == OpenBreakKind::block});
  continuationStack_.push_back(currentLineIsContinuation_);
  setCurrentLineIsContinuation(false);
}

bool PrettyPrinter::closeBreak(bool closeMustBreak, bool& mustBreak, bool& restoresBlockIndent) {
  if (activeOpenBreaks_.empty()) internalError("Unmatched closing break");
  ActiveOpenBreak matching = popOpenBreak();
  bool openedOnDifferentLine = matching.lineNumber != compensatedLineNumber();

  // The scope that lost its block indent to this one on the same line gets it back.
  restoresBlockIndent = matching.lineNumber == outputBuffer_.lineNumber() &&
                        matching.contributesBlockIndent && !activeOpenBreaks_.empty() &&
                        activeOpenBreaks_.back().kind == OpenBreakKind::block &&
                        !activeOpenBreaks_.back().contributesBlockIndent;

  if (closeMustBreak) {
    mustBreak = openedOnDifferentLine;
  } else if (!outputBuffer_.isAtStartOfLine() && remainingWidth() <= 0) {
    mustBreak = true;
  } else {
    setCurrentLineIsContinuation(openedOnDifferentLine &&
                                 (matching.contributesContinuationIndent || matching.contributesBlockIndent));
  }

  bool wasContinuation = !continuationStack_.empty() && continuationStack_.back();
  if (!continuationStack_.empty()) continuationStack_.pop_back();
  if (wasContinuation || matching.contributesContinuationIndent) {
    setCurrentLineIsContinuation(true);
    return true;
  }
  bool isContinuationIfBreakFires = openedOnDifferentLine && matching.kind == OpenBreakKind::continuation;
  if (isContinuationIfBreakFires) setCurrentLineIsContinuation(true);
  return isContinuationIfBreakFires;
}

bool PrettyPrinter::closesBeforeEndOfLineComment(std::size_t index) const {
  for (std::size_t next = index + 1; next < stream_.tokens.size(); ++next) {
    const Token& token = stream_.tokens[next];
    if (const auto* comment = std::get_if<CommentToken>(&token)) return comment->wasEndOfLine;
    const auto* lineBreak = std::get_if<BreakToken>(&token);
    bool closesScope =
        lineBreak && lineBreak->kind.kind == BreakKind::Case::close && !lineBreak->kind.mustBreak;
    if (!closesScope && !std::holds_alternative<CloseToken>(token) &&
        !std::holds_alternative<SpaceToken>(token))
      return false;
  }
  return false;
}

bool PrettyPrinter::contextualBreak(std::int64_t length, bool& mustBreak) {
  if (lastEndedBreakingContext_) {
    std::int64_t endedLine = lastEndedBreakingContext_->lineNumber;
    if (configuration().lineBreakAroundMultilineExpressionChainComponents)
      mustBreak = endedLine != outputBuffer_.lineNumber();
    bool willFire = mustBreak || !fits(length);
    if (willFire && !activeBreakingContexts_.empty() &&
        activeBreakingContexts_.back().contextualBreakingBehavior == BreakingBehavior::unset)
      activeBreakingContexts_.back().contextualBreakingBehavior = endedLine == outputBuffer_.lineNumber()
                                                                      ? BreakingBehavior::continuation
                                                                      : BreakingBehavior::maintain;
  }
  lastEndedBreakingContext_.reset();
  if (activeBreakingContexts_.empty()) return false;
  switch (activeBreakingContexts_.back().contextualBreakingBehavior) {
    case BreakingBehavior::unset:
    case BreakingBehavior::continuation:
      return true;
    case BreakingBehavior::maintain:
      return currentLineIsContinuation_;
  }
  return false;
}

void PrettyPrinter::print(const SpaceToken& token, std::size_t, std::int64_t) {
  // Writing the indentation first keeps it on a line that holds nothing else.
  if (configuration().indentBlankLines && outputBuffer_.isAtStartOfLine()) outputBuffer_.appendText("");
  outputBuffer_.queueSpaces(token.size);
}

void PrettyPrinter::print(const CommentToken& token, std::size_t, std::int64_t) {
  const Comment& comment = *token.comment;
  lastBreak_ = false;
  // A line comment runs to the end of the line, so whatever follows must break even where breaking is off.
  shouldOverrideBreakSuppression_ =
      comment.kind == Comment::Kind::line || comment.kind == Comment::Kind::docLine;
  if (token.wasEndOfLine && !outputBuffer_.isAtStartOfLine() && comment.length > remainingWidth() &&
      !isBreakingSuppressed())
    report(PrettyPrintFindingCategory::endOfLineComment,
           "move end-of-line comment that exceeds the line length");
  outputBuffer_.appendText(comment.render(outputBuffer_.currentIndentation()));
}

void PrettyPrinter::print(const VerbatimRecordToken& token, std::size_t, std::int64_t length) {
  outputBuffer_.appendVerbatim(token.verbatim->render(outputBuffer_.currentIndentation()), length);
  lastBreak_ = false;
}

void PrettyPrinter::print(const PrinterControlToken& token, std::size_t, std::int64_t) {
  if (token.kind.kind == PrinterControlKind::Case::enableBreaking) {
    --activeBreakSuppressionCount_;
    return;
  }
  ++activeBreakSuppressionCount_;
  // A nested region may withdraw the allowance of discretionary breaks but never grant it.
  if (activeBreakSuppressionCount_ == 1 || allowSuppressedDiscretionaryBreaks_)
    allowSuppressedDiscretionaryBreaks_ = token.kind.allowDiscretionary;
}

void PrettyPrinter::print(const CommaDelimitedRegionStartToken&, std::size_t, std::int64_t) {
  commaDelimitedRegionStack_.push_back(compensatedLineNumber());
}

bool PrettyPrinter::managesTrailingComma(const CommaDelimitedRegionEndToken& token) const {
  switch (configuration().multilineTrailingCommaBehavior) {
    case MultilineTrailingCommaBehavior::alwaysUsed:
      return true;
    case MultilineTrailingCommaBehavior::neverUsed:
      return false;
    case MultilineTrailingCommaBehavior::keptAsWritten:
      return token.isCollection && configuration().multiElementCollectionTrailingCommas;
  }
  return false;
}

void PrettyPrinter::print(const CommaDelimitedRegionEndToken& token, std::size_t, std::int64_t) {
  if (commaDelimitedRegionStack_.empty()) internalError("Found trailing comma end with no corresponding start.");
  std::int64_t startLine = commaDelimitedRegionStack_.back();
  commaDelimitedRegionStack_.pop_back();

  if (configuration().multilineTrailingCommaBehavior == MultilineTrailingCommaBehavior::keptAsWritten &&
      !token.isCollection) {
    if (token.hasTrailingComma) outputBuffer_.appendText(",");
    return;
  }
  bool isMultiline = startLine != compensatedLineNumber();
  if (isMultiline && !token.isSingleElement && managesTrailingComma(token)) {
    if (!token.hasTrailingComma) {
      report(PrettyPrintFindingCategory::trailingComma,
             "add trailing comma to the last element in multiline collection literal");
      // The linter compares whitespace only, so the output keeps the source's characters.
      if (whitespaceOnly_) return;
    }
    outputBuffer_.appendText(",");
    return;
  }
  if (token.hasTrailingComma) {
    report(PrettyPrintFindingCategory::trailingComma,
           "remove trailing comma from the last element in single line collection literal");
    if (whitespaceOnly_) outputBuffer_.appendText(",");
  }
}

void PrettyPrinter::print(const ContextualBreakingStartToken&, std::size_t, std::int64_t) {
  activeBreakingContexts_.push_back({outputBuffer_.lineNumber()});
  lastEndedBreakingContext_.reset();
}

void PrettyPrinter::print(const ContextualBreakingEndToken&, std::size_t, std::int64_t) {
  if (activeBreakingContexts_.empty()) internalError("Encountered unmatched contextualBreakingEnd token.");
  ActiveBreakingContext ended = activeBreakingContexts_.back();
  activeBreakingContexts_.pop_back();
  if (activeBreakingContexts_.empty())
    lastEndedBreakingContext_.reset();
  else
    lastEndedBreakingContext_ = ended;
}

void PrettyPrinter::print(const DisableFormattingToken& token, std::size_t, std::int64_t) {
  disabledPosition_ = token.position;
  outputBuffer_.disable();
}

void PrettyPrinter::print(const EnableFormattingToken& token, std::size_t, std::int64_t) {
  if (!disabledPosition_) return;
  std::size_t end = std::min(token.position, source_.size());
  std::size_t start = std::min(*disabledPosition_, end);
  disabledPosition_.reset();
  outputBuffer_.resumeVerbatim(withoutTrailingSpaces(source_.substr(start, end - start)));
}

void PrettyPrinter::setCurrentLineIsContinuation(bool value) {
  if (currentLineIsContinuation_ == value) return;
  currentLineIsContinuation_ = value;
  updateIndentation();
}

void PrettyPrinter::pushOpenBreak(ActiveOpenBreak openBreak) {
  openBreakIndentLevels_ += openBreak.contributesContinuationIndent + openBreak.contributesBlockIndent;
  activeOpenBreaks_.push_back(openBreak);
  updateIndentation();
}

PrettyPrinter::ActiveOpenBreak PrettyPrinter::popOpenBreak() {
  ActiveOpenBreak openBreak = activeOpenBreaks_.back();
  activeOpenBreaks_.pop_back();
  openBreakIndentLevels_ -= openBreak.contributesContinuationIndent + openBreak.contributesBlockIndent;
  updateIndentation();
  return openBreak;
}

void PrettyPrinter::setContributesBlockIndent(ActiveOpenBreak& openBreak, bool value) {
  if (openBreak.contributesBlockIndent == value) return;
  openBreak.contributesBlockIndent = value;
  openBreakIndentLevels_ += value ? 1 : -1;
  updateIndentation();
}

// Every active open break contributes up to two levels and a continuation line one more.
void PrettyPrinter::updateIndentation() {
  outputBuffer_.setIndentation(openBreakIndentLevels_ + (currentLineIsContinuation_ ? 1 : 0));
}

void PrettyPrinter::report(PrettyPrintFindingCategory category, const char* message) {
  if (!context_.findingEmitter.hasConsumer()) return;
  Finding::Location location{context_.fileURL.string(), static_cast<int>(outputBuffer_.lineNumber()),
                             static_cast<int>(outputBuffer_.column() + 1)};
  context_.findingEmitter.report({message}, findingCategory(category), std::move(location));
}

}  // namespace tresslo
