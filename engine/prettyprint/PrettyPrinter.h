#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Context.h"
#include "prettyprint/PrettyPrintBuffer.h"
#include "prettyprint/PrettyPrintFindingCategory.h"
#include "prettyprint/TextWidth.h"
#include "prettyprint/Token.h"

namespace tresslo {

// Lays out one token stream under the configured line length. A length pass gives every token the width that
// must fit on the line with it; the printing pass then decides each break in one forward walk, without
// backtracking, so printing is linear in the number of tokens. Used once.
// `whitespaceOnly` (the linter's mode) keeps trailing commas as written, so the output differs from the source in
// whitespace only.
enum class PrintMode { format, whitespaceOnly };

class PrettyPrinter {
 public:
  // `source` is the text the stream was built from, copied where formatting is disabled.
  // With a `tokenStreamDump`, each token is described there before it is printed. A stream that breaks the
  // producer's invariants throws InternalError.
  PrettyPrinter(const Context& context, std::string_view source, TokenStream tokens, PrintMode mode,
                std::ostream* tokenStreamDump = nullptr);

  std::string prettyPrint();

 private:
  struct ActiveOpenBreak {
    OpenBreakKind kind;
    std::int64_t lineNumber;
    bool contributesContinuationIndent;
    bool contributesBlockIndent;
  };
  enum class BreakingBehavior { unset, continuation, maintain };
  struct ActiveBreakingContext {
    std::int64_t lineNumber;
    BreakingBehavior contextualBreakingBehavior = BreakingBehavior::unset;
  };

  void computeLengths();
  // Dumping is decided once, not per token.
  template <bool dumping>
  void printTokens();
  // Opens and breaks keep the length the length pass gives them.
  template <class Alternative>
  static constexpr bool isMeasured =
      std::is_same_v<Alternative, OpenToken> || std::is_same_v<Alternative, BreakToken>;
  template <class Alternative>
  std::int64_t widthOf(const Alternative& token);
  void dumpToken(std::size_t index, std::int64_t length);

  void print(const SyntaxToken& token, std::size_t index, std::int64_t length);
  void print(const OpenToken& token, std::size_t index, std::int64_t length);
  void print(const CloseToken& token, std::size_t index, std::int64_t length);
  // Only dispatches on the kind: inlined into the token loop, it costs no call of its own.
  [[gnu::always_inline]] inline void print(const BreakToken& token, std::size_t index, std::int64_t length);
  void print(const SpaceToken& token, std::size_t index, std::int64_t length);
  void print(const CommentToken& token, std::size_t index, std::int64_t length);
  void print(const VerbatimRecordToken& token, std::size_t index, std::int64_t length);
  void print(const PrinterControlToken& token, std::size_t index, std::int64_t length);
  void print(const CommaDelimitedRegionStartToken& token, std::size_t index, std::int64_t length);
  void print(const CommaDelimitedRegionEndToken& token, std::size_t index, std::int64_t length);
  void print(const ContextualBreakingStartToken& token, std::size_t index, std::int64_t length);
  void print(const ContextualBreakingEndToken& token, std::size_t index, std::int64_t length);
  void print(const EnableFormattingToken& token, std::size_t index, std::int64_t length);
  void print(const DisableFormattingToken& token, std::size_t index, std::int64_t length);

  // One copy per kind, so that a break pays only for the kind it is; out of line, so that the dispatch on the
  // kind saves no registers and the kinds that call out do not make the others save theirs.
  template <BreakKind::Case kind>
  [[gnu::noinline]] void printBreak(const BreakToken& token, std::size_t index, std::int64_t length);
  // The parts of the break algorithm that depend on the break's kind. The close and contextual parts may
  // change `mustBreak` and return whether the new line is a continuation line if the break fires; the close
  // part also tells whether the enclosing scope gets its block indent back should the break not fire.
  void openBreak(OpenBreakKind kind, std::int64_t length, bool mustBreak);
  bool closeBreak(bool closeMustBreak, bool& mustBreak, bool& restoresBlockIndent);
  bool contextualBreak(std::int64_t length, bool& mustBreak);

  // Whether the scopes closing at `index` are all that stands before an end-of-line comment.
  bool closesBeforeEndOfLineComment(std::size_t index) const;

  // Whether the printer handles the trailing comma of a list, rather than keeping it as written.
  bool managesTrailingComma(const CommaDelimitedRegionEndToken& token) const;

  std::int64_t remainingWidth() const { return maxLineLength_ - outputBuffer_.column(); }
  bool fits(std::int64_t width) const { return outputBuffer_.isAtStartOfLine() || width <= remainingWidth(); }
  // A break that has just fired still counts as being on the line it ended.
  std::int64_t compensatedLineNumber() const {
    return outputBuffer_.isAtStartOfLine() ? outputBuffer_.lineNumber() - 1 : outputBuffer_.lineNumber();
  }
  bool isBreakingSuppressed() const { return activeBreakSuppressionCount_ > 0; }

  void setCurrentLineIsContinuation(bool value);
  void pushOpenBreak(ActiveOpenBreak openBreak);
  ActiveOpenBreak popOpenBreak();
  void setContributesBlockIndent(ActiveOpenBreak& openBreak, bool value);
  void updateIndentation();

  void report(PrettyPrintFindingCategory category, const char* message);

  const Configuration& configuration() const { return context_.configuration; }

  const Context& context_;
  // The configured line length, held within ±2^32 columns: no real line comes near, and the length pass adds
  // it once per forced break without overflowing whatever the configuration says.
  std::int64_t maxLineLength_;
  TokenStream stream_;
  std::string_view source_;
  std::optional<std::size_t> disabledPosition_;
  TextWidth width_;
  PrettyPrintBuffer outputBuffer_;
  // Left uninitialized when made room for: the length pass writes every one it keeps.
  struct Length {
    Length() {}
    std::int64_t value;
  };
  std::vector<Length, BulkAllocator<Length>> lengths_;
  bool lastBreak_ = false;
  // Byte flags rather than packed bits: they are read and written at every group and break.
  std::vector<std::uint8_t> forceBreakStack_{false};
  bool whitespaceOnly_;
  std::vector<ActiveOpenBreak> activeOpenBreaks_;
  // Indentation levels the active open breaks contribute, kept in step with their flags.
  std::int64_t openBreakIndentLevels_ = 0;
  std::vector<ActiveBreakingContext> activeBreakingContexts_;
  std::optional<ActiveBreakingContext> lastEndedBreakingContext_;
  bool currentLineIsContinuation_ = false;
  std::vector<std::uint8_t> continuationStack_;
  std::vector<std::int64_t> commaDelimitedRegionStack_;
  std::int64_t activeBreakSuppressionCount_ = 0;
  bool allowSuppressedDiscretionaryBreaks_ = false;
  bool shouldOverrideBreakSuppression_ = false;
  std::vector<Indent> debugIndent_;
  std::ostream* tokenStreamDump_;
};

}  // namespace tresslo
