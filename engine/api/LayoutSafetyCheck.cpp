#include "api/LayoutSafetyCheck.h"

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "syntax/CharacterClasses.h"
#include "syntax/Lexer.h"

namespace tresslo {

namespace {

// A comma before a closing bracket is a trailing comma, which the printer may add or drop; so is one at the
// end of incomplete code.
bool closesList(syntax::TokenKind kind, std::string_view text) {
  return kind == syntax::TokenKind::rightParen || kind == syntax::TokenKind::rightSquare ||
         kind == syntax::TokenKind::endOfFile || (!text.empty() && text.front() == '>');
}

// The present tokens of a tree in source order, found by one walk down the tree rather than a climb from each
// token to the next.
class TreeTokens {
 public:
  explicit TreeTokens(syntax::Node* root) : root_(root) { frames_.push_back({&root_, &root_ + 1}); }
  // The first frame points at the root held here.
  TreeTokens(const TreeTokens&) = delete;
  TreeTokens& operator=(const TreeTokens&) = delete;

  syntax::Token* next() {
    while (!frames_.empty()) {
      Frame& frame = frames_.back();
      if (frame.next == frame.end) {
        frames_.pop_back();
        continue;
      }
      syntax::Node* node = *frame.next++;
      if (!node) continue;
      if (node->isToken()) {
        auto* token = static_cast<syntax::Token*>(node);
        if (token->isPresent()) return token;
        continue;
      }
      auto children = node->children();
      frames_.push_back({children.data(), children.data() + children.size()});
    }
    return nullptr;
  }

 private:
  // The children of a node on the way down still to walk.
  struct Frame {
    syntax::Node* const* next;
    syntax::Node* const* end;
  };
  syntax::Node* root_;
  std::vector<Frame> frames_;
};

// Walks the present tokens of a tree in source order, passing over trailing commas. It looks one token ahead,
// which tells a trailing comma.
class TokenCursor {
 public:
  explicit TokenCursor(syntax::Node* root) : tokens_(root), token_(tokens_.next()), next_(tokens_.next()) {
    skipTrailingCommas();
  }

  syntax::Token* current() const { return token_; }
  void advance() {
    step();
    skipTrailingCommas();
  }

 private:
  void step() {
    token_ = next_;
    next_ = next_ ? tokens_.next() : nullptr;
  }
  void skipTrailingCommas() {
    while (token_ && token_->tokenKind() == syntax::TokenKind::comma && next_ &&
           closesList(next_->tokenKind(), next_->tokenText()))
      step();
  }

  TreeTokens tokens_;
  syntax::Token* token_;
  syntax::Token* next_;
};

// The parser gives contextual keywords, names and angle brackets kinds of their own; the lexer's view of a
// token is its class. How an operator reads (prefix, postfix, infix) is compared by its whitespace.
enum class LexicalClass : std::uint8_t { word, operatorLike, other };

// The operators whose whitespace makes them prefix, postfix or infix.
bool isFixityOperator(syntax::TokenKind kind) {
  switch (kind) {
    case syntax::TokenKind::binaryOperator:
    case syntax::TokenKind::prefixOperator:
    case syntax::TokenKind::postfixOperator:
    case syntax::TokenKind::prefixAmpersand:
    case syntax::TokenKind::exclamationMark:
    case syntax::TokenKind::postfixQuestionMark:
    case syntax::TokenKind::infixQuestionMark:
      return true;
    default:
      return false;
  }
}

LexicalClass lexicalClassOf(syntax::TokenKind kind) {
  switch (kind) {
    case syntax::TokenKind::identifier:
    case syntax::TokenKind::wildcard:
      return LexicalClass::word;
    case syntax::TokenKind::leftAngle:
    case syntax::TokenKind::rightAngle:
    case syntax::TokenKind::equal:
    case syntax::TokenKind::arrow:
    case syntax::TokenKind::ellipsis:
      return LexicalClass::operatorLike;
    default:
      if (isFixityOperator(kind)) return LexicalClass::operatorLike;
      return syntax::isKeyword(kind) ? LexicalClass::word : LexicalClass::other;
  }
}

bool sameLexicalKind(syntax::TokenKind tree, syntax::TokenKind lexed) {
  if (tree == lexed) return true;
  LexicalClass treeClass = lexicalClassOf(tree);
  return treeClass == LexicalClass::other ? tree == lexed : treeClass == lexicalClassOf(lexed);
}

// The punctuation the lexer reads as that one character wherever it stands outside strings, or nothing.
char punctuationSpelling(syntax::TokenKind kind) {
  switch (kind) {
    case syntax::TokenKind::leftParen:
      return '(';
    case syntax::TokenKind::rightParen:
      return ')';
    case syntax::TokenKind::leftBrace:
      return '{';
    case syntax::TokenKind::rightBrace:
      return '}';
    case syntax::TokenKind::leftSquare:
      return '[';
    case syntax::TokenKind::rightSquare:
      return ']';
    case syntax::TokenKind::colon:
      return ':';
    case syntax::TokenKind::semicolon:
      return ';';
    case syntax::TokenKind::atSign:
      return '@';
    default:
      return '\0';
  }
}

// The printed text read one token at a time, passing over trailing commas like the cursor. Most tokens are
// placed rather than lexed: a tree token whose text stands next in the printed text, after spaces and line
// breaks, is taken as it is when its own characters and those around it decide that the lexer would read
// exactly that token there. The lexer reads everything else (strings, comments, other literals, trailing
// commas, and any token whose reading the surrounding code could change), so each token is either lexed or
// provably lexed alike.
class PrintedTokens {
 public:
  explicit PrintedTokens(std::string_view printed) : printed_(printed), lexer_(printed, diagnostics_) {}

  // The current token; valid after place() or lex().
  const syntax::LexedToken& current() const { return token_; }
  syntax::TokenKind kind() const { return token_.kind; }
  std::string_view text() const { return textOf(token_); }
  std::string_view leadingTrivia() const { return printed_.substr(token_.start, token_.leadingLength); }
  char at(std::size_t offset) const { return offset < printed_.size() ? printed_[offset] : ' '; }

  // Takes the tree token as the current token where it stands, if it can be placed without lexing.
  bool place(const syntax::Token& tree) {
    if (hasCurrent_ || lexer_.state().depth != 0) return false;
    std::string_view text = tree.tokenText();
    std::size_t start = skipSpacesAndLineBreaks(end_);
    if (text.empty() || text.size() > printed_.size() - start || !holdsAlone(text, tree.tokenKind(), start))
      return false;
    token_.kind = tree.tokenKind();
    token_.start = end_;
    token_.leadingLength = static_cast<std::uint32_t>(start) - end_;
    token_.textLength = static_cast<std::uint32_t>(text.size());
    token_.trailingLength = 0;
    hasCurrent_ = true;
    placed_ = true;
    return true;
  }

  // Lexes the current token unless there is one.
  void lex() {
    if (hasCurrent_) return;
    if (afterPlaced_) {
      // The lexer resumes after the placed tokens. Only a slash reads the token before it (a regex literal
      // never follows an expression): re-lex the last placed token for it.
      lexer_.resumeAt(end_, syntax::TokenKind::endOfFile);
      lexer_.lex(token_);
      if (at(token_.textStart()) == '/' && token_.textLength != 0) {
        lexer_.resumeAt(lastPlacedStart_, syntax::TokenKind::endOfFile);
        lexer_.next();
        lexer_.lex(token_);
      }
      afterPlaced_ = false;
    } else {
      lexer_.lex(token_);
    }
    hasCurrent_ = true;
    placed_ = false;
    skipTrailingComma();
  }

  void advance() {
    end_ = token_.textEnd();
    afterPlaced_ = placed_;
    hasCurrent_ = false;
    if (placed_) {
      lastPlacedStart_ = token_.textStart();
      return;
    }
    if (lookedAhead_) {
      token_ = ahead_;
      lookedAhead_ = false;
      hasCurrent_ = true;
      placed_ = false;
      skipTrailingComma();
    }
  }
  // Takes the first `length` bytes of the current, lexed token as one token of `kind` and lexes on after
  // them: the parser splits `>>` this way, and keeps unparsable text as one token.
  void advancePast(std::uint32_t length, syntax::TokenKind kind) {
    if (lookedAhead_) {
      lexer_.restore(beforeAhead_);
      lookedAhead_ = false;
    }
    lexer_.resumeAt(token_.textStart() + length, kind);
    lexer_.lex(token_);
    skipTrailingComma();
  }

 private:
  std::string_view printed_;
  std::vector<syntax::Diagnostic> diagnostics_;
  syntax::Lexer lexer_;
  syntax::LexedToken token_;
  bool hasCurrent_ = false;
  bool placed_ = false;  // the current token was placed
  // End of the text of the last token taken; after placed ones, where the lexer resumes.
  std::uint32_t end_ = 0;
  bool afterPlaced_ = false;
  std::uint32_t lastPlacedStart_ = 0;
  // The token after a comma that is no trailing comma, lexed to tell, and kept for the next step.
  syntax::LexedToken ahead_;
  syntax::Lexer::State beforeAhead_;
  bool lookedAhead_ = false;

  // The lexer's tokens lie within the text.
  std::string_view textOf(const syntax::LexedToken& token) const {
    return {printed_.data() + token.textStart(), token.textLength};
  }
  void skipTrailingComma() {
    if (token_.kind != syntax::TokenKind::comma) return;
    beforeAhead_ = lexer_.state();
    lexer_.lex(ahead_);
    if (closesList(ahead_.kind, textOf(ahead_))) {
      token_ = ahead_;
    } else {
      lookedAhead_ = true;
    }
  }

  std::size_t skipSpacesAndLineBreaks(std::size_t position) const {
    const std::size_t size = printed_.size();
    while (position < size) {
      if (printed_[position] == '\n') {
        ++position;
        continue;
      }
      if (printed_[position] != ' ') break;
      ++position;
      if constexpr (std::endian::native == std::endian::little) {
        // Eight bytes at a time: indentation is most of the whitespace.
        constexpr std::uint64_t spaces = 0x2020202020202020u;
        for (; position + 8 <= size; position += 8) {
          std::uint64_t word;
          std::memcpy(&word, printed_.data() + position, 8);
          if (std::uint64_t different = word ^ spaces) return position + std::countr_zero(different) / 8;
        }
      }
      while (position < size && printed_[position] == ' ') ++position;
    }
    return position;
  }

  // Whether the printed text holds `text` at `start` (it has room for it), and the lexer, outside strings,
  // reads exactly that there as one token of the lexical class of `kind`, judged by the characters of the
  // token and next to it. Names, operators and punctuation are so read; any doubt is left to the lexer.
  bool holdsAlone(std::string_view text, syntax::TokenKind kind, std::size_t start) const {
    const char* here = printed_.data() + start;
    const std::size_t length = text.size();
    const char first = text.front();
    if (here[0] != first) return false;
    const std::size_t end = start + length;
    auto next = static_cast<unsigned char>(at(end));
    if (syntax::isIdentifierHead(static_cast<unsigned char>(first))) {
      if (lexicalClassOf(kind) != LexicalClass::word) return false;
      if (std::memcmp(here, text.data(), length) != 0) return false;
      for (const char* c = here + 1; c != here + length; ++c)
        if (!syntax::isIdentifierContinuation(static_cast<unsigned char>(*c))) return false;
      // Past a name, `::` joins a module selector and non-ASCII bytes may continue it.
      return next < 0x80 && !syntax::isIdentifierContinuation(next) && !(next == ':' && at(end + 1) == ':');
    }
    if (length == 1 && punctuationSpelling(kind) == first) return true;
    // Digits with no letter, digit or dot after them are a whole integer literal.
    if (kind == syntax::TokenKind::integerLiteral) {
      if (std::memcmp(here, text.data(), length) != 0) return false;
      for (const char* c = here; c != here + length; ++c)
        if (!syntax::hasClass(static_cast<unsigned char>(*c), syntax::digit)) return false;
      return next < 0x80 && !syntax::isIdentifierContinuation(next) && next != '.';
    }
    // A comma is a trailing one only before a token that closes a list; one that starts at a byte where no
    // trivia can start and closes no list tells it is none.
    if (kind == syntax::TokenKind::comma) {
      std::size_t following = skipSpacesAndLineBreaks(end);
      if (length != 1 || first != ',' || following >= printed_.size()) return false;
      auto byte = static_cast<unsigned char>(printed_[following]);
      return !syntax::hasClass(byte, syntax::maybeTrivia) && byte != ')' && byte != ']' && byte != '>';
    }
    // A period before a name is never part of an operator.
    if (kind == syntax::TokenKind::period)
      return length == 1 && first == '.' && syntax::isIdentifierHead(next);
    if (lexicalClassOf(kind) != LexicalClass::operatorLike || !syntax::isAsciiOperatorChar(first))
      return false;
    // Bound on the left, `?` and `!` (but `!=`) stand alone.
    if (first == '?' || first == '!') {
      bool leftBound = start > 0 && syntax::isLeftBound(at(start - 1), start > 1 ? at(start - 2) : ' ');
      return length == 1 && leftBound && !(first == '!' && next == '=');
    }
    // A slash may open a comment or a regex literal, and `<#` an editor placeholder.
    if (std::memcmp(here, text.data(), length) != 0) return false;
    for (const char* c = here; c != here + length; ++c)
      if (!syntax::isAsciiOperatorChar(*c) || *c == '/') return false;
    return next < 0x80 && !syntax::isAsciiOperatorChar(static_cast<char>(next)) && next != '#' && next != '.';
  }
};

bool isStringSegment(syntax::TokenKind kind) { return kind == syntax::TokenKind::stringSegment; }

// A run of string segments, read as one text: reflowing a multi-line string adds or removes escaped line
// breaks, and so changes where the lexer splits the run into segments. The text is read one kept byte at a
// time, without copying it. In a multi-line string, escapes, line breaks and blanks are passed over, since
// the layout re-indents its lines and may reflow them; a single-line string keeps every byte.
template <class Tokens>
class SegmentRun {
 public:
  SegmentRun(Tokens& tokens, bool multiLine) : tokens_(tokens), multiLine_(multiLine), text_(segmentText()) {}

  // The next kept byte of the run, or -1 past the run's end.
  int nextKeptByte() {
    while (true) {
      while (at_ < text_.size()) {
        char c = text_[at_++];
        if (!multiLine_ || (c != '\\' && c != '\n' && c != '\r' && c != ' ' && c != '\t'))
          return static_cast<unsigned char>(c);
      }
      if (!inRun_) return -1;
      tokens_.advance();
      text_ = segmentText();
      at_ = 0;
    }
  }

 private:
  Tokens& tokens_;
  bool multiLine_;
  bool inRun_ = false;
  std::string_view text_;
  std::size_t at_ = 0;

  std::string_view segmentText() {
    inRun_ = tokens_.atSegment();
    return inRun_ ? tokens_.segment() : std::string_view();
  }
};

// The tree's and the printed text's views of a run of segments.
struct TreeSegments {
  TokenCursor& cursor;
  bool atSegment() const { return cursor.current() && isStringSegment(cursor.current()->tokenKind()); }
  std::string_view segment() const { return cursor.current()->tokenText(); }
  void advance() { cursor.advance(); }
};

struct PrintedSegments {
  PrintedTokens& tokens;
  bool atSegment() const { return isStringSegment(tokens.kind()); }
  std::string_view segment() const { return tokens.text(); }
  void advance() {
    tokens.advance();
    tokens.lex();
  }
};

// Whether the string literal that encloses a tree token opens with `"""`. The nearest literal decides: a
// string inside an interpolation is a literal of its own.
bool inMultilineString(const syntax::Node* token) {
  for (const syntax::Node* node = token; node; node = node->parent()) {
    if (!node->is(syntax::NodeKind::StringLiteralExpr)) continue;
    const syntax::Token* quote = syntax::asToken(node->child(1));
    return quote && quote->tokenKind() == syntax::TokenKind::multilineStringQuote;
  }
  return false;
}

// Whether the runs of segments at both cursors read the same; when they do, both have moved past them.
bool sameSegmentRuns(TokenCursor& before, PrintedTokens& after) {
  TreeSegments treeSegments{before};
  PrintedSegments printedSegments{after};
  bool multiLine = before.current() && inMultilineString(before.current());
  SegmentRun tree(treeSegments, multiLine);
  SegmentRun printed(printedSegments, multiLine);
  while (true) {
    int byte = tree.nextKeptByte();
    if (byte != printed.nextKeptByte()) return false;
    if (byte < 0) return true;
  }
}

// ---- Whitespace that Swift reads
// ---------------------------------------------------------------------------

// The characters that touch a token, a space where whitespace or a comment separates it from its neighbour.
struct Surroundings {
  char previous = ' ';
  char beforePrevious = ' ';
  char next = ' ';
  char afterNext = ' ';
};

// In the source tree, the neighbours are the tokens around it.
Surroundings surroundingsOf(const syntax::Token* token) {
  Surroundings result;
  const syntax::Token* previous = token->previousToken(true);
  if (previous && token->leadingTrivia().empty() && previous->trailingTrivia().empty()) {
    std::string_view text = previous->tokenText();
    if (!text.empty()) result.previous = text.back();
    if (text.size() >= 2) result.beforePrevious = text[text.size() - 2];
  }
  const syntax::Token* next = token->nextToken(true);
  if (next && token->trailingTrivia().empty() && next->leadingTrivia().empty()) {
    std::string_view text = next->tokenText();
    if (!text.empty()) result.next = text.front();
    if (text.size() >= 2) result.afterNext = text[1];
  }
  return result;
}

// In the printed text, they are the characters around it (the binding rules read a comment's end as a space).
Surroundings surroundingsOf(const PrintedTokens& tokens) {
  std::uint32_t start = tokens.current().textStart(), end = tokens.current().textEnd();
  return {start >= 1 ? tokens.at(start - 1) : ' ', start >= 2 ? tokens.at(start - 2) : ' ', tokens.at(end),
          tokens.at(end + 1)};
}

template <class Token>
bool touchesPrevious(const Token& token) {
  Surroundings around = surroundingsOf(token);
  return syntax::isLeftBound(around.previous, around.beforePrevious);
}

bool holdsLineBreak(std::string_view trivia) {
  return trivia.find_first_of("\n\r") != std::string_view::npos;
}

// Trailing trivia ends before a line break, so a line break before a token is in its leading trivia.
bool startsLine(const syntax::Token* token) { return holdsLineBreak(token->leadingTrivia().text()); }
bool startsLine(const PrintedTokens& tokens) { return holdsLineBreak(tokens.leadingTrivia()); }

enum class Fixity : std::uint8_t { prefix, postfix, infix };

// A `?` or `!` bound on the left is postfix whatever follows it (`URL?>`).
Fixity fixityOf(const Surroundings& around, std::string_view text) {
  bool left = syntax::isLeftBound(around.previous, around.beforePrevious);
  if (left && (text == "?" || text == "!")) return Fixity::postfix;
  bool right = syntax::isRightBound(around.next, around.afterNext, left);
  if (left == right) return Fixity::infix;
  return left ? Fixity::postfix : Fixity::prefix;
}

// Words after which a glued `(` or `[` makes a call or subscript of a function of that name, and a space
// makes the keyword's operand: `await (a, b)` against `await(a, b)`.
[[gnu::always_inline]] inline bool isOperandKeyword(std::string_view text) {
  // `try` is reserved, so `try(x)` and `try (x)` read alike.
  static constexpr std::string_view words[] = {"await", "yield", "unsafe",  "consume",
                                               "copy",  "each",  "discard", "then"};
  // Most tokens are no such word; their length tells.
  if (text.size() < 4 || text.size() > 7) return false;
  for (std::string_view word : words)
    if (text == word) return true;
  return false;
}

// Code block braces and trailing closures go where the layout puts them.
bool layoutPlacesBrace(const syntax::Token* leftBrace) {
  const syntax::Node* closure = leftBrace->parent();
  if (!closure || !closure->is(syntax::NodeKind::ClosureExpr)) return true;
  const syntax::Node* owner = closure->parent();
  if (!owner) return false;
  switch (owner->kind()) {
    case syntax::NodeKind::FunctionCallExpr:
    case syntax::NodeKind::SubscriptCallExpr:
    case syntax::NodeKind::MacroExpansionExpr:
    case syntax::NodeKind::MacroExpansionDecl:
      // Slot 0 is the called expression: `{ … }()` is not a trailing closure.
      return closure->indexInParent() != 0;
    default:
      return false;
  }
}

// Operators that may stand inside generic arguments: `A<B?, C & D, E...>`, `V<-1>`, `S<~Copyable>`.
bool isTypeOperator(std::string_view text) {
  return text == "?" || text == "!" || text == "&" || text == "..." || text == "-" || text == "~" ||
         text == "<";
}

// A name or number right after `>` on its line makes it a comparison: none follows generic arguments.
bool closesComparison(const syntax::Token* greater) {
  const syntax::Token* after = greater->nextToken(true);
  if (!after || startsLine(after)) return false;
  syntax::TokenKind kind = after->tokenKind();
  return kind == syntax::TokenKind::identifier || kind == syntax::TokenKind::integerLiteral ||
         kind == syntax::TokenKind::floatingLiteral;
}

// Whether a comparison `<` glued to the name before it is closed by a `>` later on its line at the same
// bracket depth, as `a<b>(c)` is: read as generic arguments, its whitespace matters; `i<n` and
// `(a<b, c>d)` are plain comparisons.
bool mayOpenGenericArguments(const syntax::Token* less) {
  int depth = 0;
  const syntax::Token* token = less->nextToken(true);
  for (int budget = 256; token && budget > 0 && !startsLine(token);
       --budget, token = token->nextToken(true)) {
    std::string_view text = token->tokenText();
    switch (token->tokenKind()) {
      case syntax::TokenKind::leftParen:
      case syntax::TokenKind::leftSquare:
        ++depth;
        break;
      case syntax::TokenKind::rightParen:
      case syntax::TokenKind::rightSquare:
        if (--depth < 0) return false;
        break;
      case syntax::TokenKind::leftBrace:
      case syntax::TokenKind::rightBrace:
      case syntax::TokenKind::semicolon:
        return false;
      default:
        if (!text.empty() && text.front() == '>') {
          if (depth == 0) return !closesComparison(token);
        } else if (isFixityOperator(token->tokenKind()) && !isTypeOperator(text)) {
          return false;  // `a<b && c>d` compares
        }
    }
  }
  return false;
}

// Where generic arguments follow a name only when `<` touches it: `subscript <T>` and `let x: Array <Int>`
// read alike either way.
bool touchSensitive(const syntax::Token* leftAngle) {
  const syntax::Node* clause = leftAngle->parent();
  const syntax::Node* owner =
      clause && clause->is(syntax::NodeKind::GenericArgumentClause) ? clause->parent() : nullptr;
  return owner &&
         (owner->is(syntax::NodeKind::GenericSpecializationExpr) || owner->is(syntax::NodeKind::MemberType) ||
          owner->is(syntax::NodeKind::KeyPathPropertyComponent));
}

[[gnu::noinline]] bool operatorReadsTheSame(const syntax::Token* before, const PrintedTokens& after) {
  // An operator named by a declaration (`prefix func -(x: T)`) or by an import path (`import ------`) is no
  // expression.
  const syntax::Node* owner = before->parent();
  if (owner && (owner->isDecl() || owner->is(syntax::NodeKind::ImportPathComponent))) return true;
  if (before->tokenText() == "<" && touchesPrevious(before) != touchesPrevious(after) &&
      mayOpenGenericArguments(before))
    return false;
  return fixityOf(surroundingsOf(before), before->tokenText()) ==
         fixityOf(surroundingsOf(after), before->tokenText());
}

// After an expression, a bracket or closure that starts a line begins a new statement.
[[gnu::noinline]] bool openingReadsTheSame(const syntax::Token* before, const PrintedTokens& after) {
  if (startsLine(before) == startsLine(after) || !before->parent() || !before->parent()->isExpr())
    return true;
  const syntax::Token* previous = before->previousToken(true);
  if (!previous || !syntax::endsExpression(previous->tokenKind())) return true;
  return before->tokenKind() == syntax::TokenKind::leftBrace && layoutPlacesBrace(before);
}

[[gnu::noinline]] bool operandKeywordReadsTheSame(const syntax::Token* before, const PrintedTokens& after) {
  char was = surroundingsOf(before).next, is = surroundingsOf(after).next;
  if (was != '(' && was != '[' && is != '(' && is != '[') return true;
  return was == is;
}

// A generic clause may break after `<`, but in an expression or a member type `<` must touch the name
// before it.
[[gnu::noinline]] bool angleReadsTheSame(const syntax::Token* before, const PrintedTokens& after) {
  return !touchSensitive(before) || touchesPrevious(before) == touchesPrevious(after);
}

// Whether Swift reads the two tokens (the same token before and after printing) alike, judged by the
// whitespace around them: the printer changes only whitespace, so a place where whitespace decides the
// reading must keep it. The source tree's reading decides which places count; most tokens read alike however
// they are spaced, so this runs for every token and hands the few others to the checks above.
[[gnu::always_inline]] inline bool readsTheSame(const syntax::Token* before, const PrintedTokens& after) {
  syntax::TokenKind kind = before->tokenKind();
  if (kind == syntax::TokenKind::leftAngle) return angleReadsTheSame(before, after);
  if (isFixityOperator(kind)) return operatorReadsTheSame(before, after);
  if (kind == syntax::TokenKind::leftParen || kind == syntax::TokenKind::leftSquare ||
      kind == syntax::TokenKind::leftBrace)
    return openingReadsTheSame(before, after);
  return !isOperandKeyword(before->tokenText()) || operandKeywordReadsTheSame(before, after);
}

}  // namespace

std::optional<std::size_t> firstChangedToken(syntax::Node* root, std::string_view printed) {
  TokenCursor before(root);
  PrintedTokens after(printed);
  while (before.current()) {
    const syntax::Token* token = before.current();
    if (after.place(*token)) {
      if (!readsTheSame(token, after)) return after.current().textStart();
      before.advance();
      after.advance();
      continue;
    }
    after.lex();
    std::size_t position = after.current().textStart();
    // A segment of line breaks alone (a continued line) may vanish between two interpolations.
    if (isStringSegment(token->tokenKind()) || isStringSegment(after.kind())) {
      if (!sameSegmentRuns(before, after)) return position;
      continue;
    }
    std::string_view text = token->tokenText();
    // The parser splits `>>` closing two generic clauses, and keeps a run of unparsable text as one token.
    bool split = token->tokenKind() == syntax::TokenKind::unexpectedCode ||
                 (token->tokenKind() == syntax::TokenKind::rightAngle && text.size() < after.text().size());
    if (split) {
      if (printed.substr(position, text.size()) != text) return position;
    } else if (text != after.text() || !sameLexicalKind(token->tokenKind(), after.kind())) {
      return position;
    }
    if (!readsTheSame(token, after)) return position;
    if (token->tokenKind() == syntax::TokenKind::endOfFile) return std::nullopt;
    before.advance();
    if (split) {
      after.advancePast(static_cast<std::uint32_t>(text.size()), token->tokenKind());
    } else {
      after.advance();
    }
  }
  after.lex();
  return after.kind() == syntax::TokenKind::endOfFile ? std::nullopt
                                                      : std::optional(after.current().textStart());
}

LayoutChangedCodeError::LayoutChangedCodeError(std::size_t offset)
    : InternalError("the layout would change the code at offset " + std::to_string(offset) +
                    " of the formatted text") {}

}  // namespace tresslo
