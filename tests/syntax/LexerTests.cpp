/*
 * Tests for the lexer that drive it token by token through next() and check token kinds, text
 * spans and leading and trailing trivia lengths. Other tests parse whole sources to check how
 * trivia is split into pieces. The tokens() helper renders a source as space-separated kind:text
 * pairs, so most cases compare one string. Other tests read LexedToken fields directly. Each case
 * builds its own Lexer over the source and a fresh diagnostics vector, so no state carries from
 * one case to the next. One test saves the lexer's State partway through, lexes ahead, restores it
 * and checks that the same tokens come out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/Lexer.h"
#include "syntax/Parse.h"

namespace tresslo::syntax {
namespace {

// "kind:text" of every token up to the end of the file.
std::string tokens(std::string_view source) {
  // The lexer reports problems into this vector; the helper never inspects it, so lexing errors do
  // not fail a case on their own.
  std::vector<Diagnostic> diagnostics;
  Lexer lexer(source, diagnostics);
  std::string out;
  // The loop stops at the first endOfFile token, so that token, and any trivia attached to it,
  // never appears in the output.
  for (LexedToken token = lexer.next(); token.kind != TokenKind::endOfFile; token = lexer.next()) {
    if (!out.empty()) out += ' ';
    out += tokenKindName(token.kind);
    out += ':';
    // Only the token's own text is printed: it starts at textStart() and runs for textLength, so
    // the leading and trailing trivia are left out.
    out += source.substr(token.textStart(), token.textLength);
  }
  return out;
}

TEST(LexerTest, ClassifiesTokens) {
  // The same operator character gets a different kind depending on the whitespace around it. "a+b"
  // gives binary, "a +b" gives prefix and "a+ b" gives postfix. Other cases pin down the edges.
  // "1.description" splits into integer, period and identifier. "#file" is a pound followed by an
  // identifier. A slash after "=" starts a regex literal, but between operands it is division. In
  // "Set<Int>?" the lexer emits ">?" as one postfix operator, which the parser has to split when
  // it reads a generic type.
  const std::pair<const char*, const char*> cases[] = {
      {"a+b", "identifier:a binaryOperator:+ identifier:b"},
      {"a +b", "identifier:a prefixOperator:+ identifier:b"},
      {"a+ b", "identifier:a postfixOperator:+ identifier:b"},
      {"x!.y?.z",
       "identifier:x exclamationMark:! period:. identifier:y postfixQuestionMark:? period:. identifier:z"},
      {"a != b", "identifier:a binaryOperator:!= identifier:b"},
      {"c ? d : e", "identifier:c infixQuestionMark:? identifier:d colon:: identifier:e"},
      {"f(&x) -> y",
       "identifier:f leftParen:( prefixAmpersand:& identifier:x rightParen:) arrow:-> identifier:y"},
      {"0..<n ...m", "integerLiteral:0 binaryOperator:..< identifier:n prefixOperator:... identifier:m"},
      {"0x1F_FF 1_000.5e-3 0b101 0o7 0x1p3 1.description",
       "integerLiteral:0x1F_FF floatingLiteral:1_000.5e-3 integerLiteral:0b101 integerLiteral:0o7 "
       "floatingLiteral:0x1p3 integerLiteral:1 period:. identifier:description"},
      {"$0 $x `class` _ é √x",
       "dollarIdentifier:$0 dollarIdentifier:$x identifier:`class` wildcard:_ identifier:é "
       "prefixOperator:√ identifier:x"},
      {"func get self Self", "kw_func:func identifier:get kw_self:self kw_Self:Self"},
      {"#if #elseif #else #endif #sourceLocation #available #unavailable #file",
       "poundIf:#if poundElseif:#elseif poundElse:#else poundEndif:#endif "
       "poundSourceLocation:#sourceLocation "
       "poundAvailable:#available poundUnavailable:#unavailable pound:# identifier:file"},
      {"@objc \\.x <#name#>",
       "atSign:@ identifier:objc backslash:\\ period:. identifier:x editorPlaceholder:<#name#>"},
      {"x = /a[/]+\\//", "identifier:x equal:= regexLiteral:/a[/]+\\//"},
      {"a / b / c", "identifier:a binaryOperator:/ identifier:b binaryOperator:/ identifier:c"},
      {"#/a b/#", "regexLiteral:#/a b/#"},
      {"Set<Int>?", "identifier:Set binaryOperator:< identifier:Int postfixOperator:>?"},
  };
  // Each case is copied out as a pair of C strings, and the source is streamed into a failure so a
  // mismatch names its input.
  for (auto [source, expected] : cases) EXPECT_EQ(tokens(source), expected) << source;
}

// Checks every keyword in Keywords.def, then checks near-miss spellings that must not be read as
// keywords.
TEST(LexerTest, GivesEveryKeywordItsKind) {
  // Reserved words lex as their keyword; contextual ones as identifiers that carry the keyword's kind.
  struct Keyword {
    std::string_view name;
    TokenKind kind;
    bool reserved;
  };
  // Each KEYWORD(name, reserved) entry in the included file expands to one initializer here, so
  // this table always matches the keyword list the lexer is built from.
  const Keyword keywords[] = {
#define KEYWORD(name, reserved) {#name, TokenKind::kw_##name, reserved},
#include "syntax/Keywords.def"
  };
  for (auto [name, kind, reserved] : keywords) {
    std::vector<Diagnostic> diagnostics;
    Lexer lexer(name, diagnostics);
    LexedToken token = lexer.next();
    // A reserved word takes its keyword as the token kind. A contextual word stays an identifier.
    EXPECT_EQ(token.kind, reserved ? kind : TokenKind::identifier) << name;
    // The keyword field is the mirror of the kind. A contextual word records its keyword here,
    // while a reserved word leaves it as identifier, meaning no contextual keyword.
    EXPECT_EQ(token.keyword, reserved ? TokenKind::identifier : kind) << name;
    EXPECT_EQ(token.textLength, name.size()) << name;
  }
  // These differ from keywords in case, in backticks, in an added prefix or suffix, or in a
  // leading dollar. Each must lex as a single non-keyword token that covers the whole word.
  for (std::string_view word : {"gets", "Get", "`get`", "get_", "_get", "SELF", "asyncs", "i", "x",
                                "unsafeMutableAddresses", "$get"}) {
    std::vector<Diagnostic> diagnostics;
    Lexer lexer(word, diagnostics);
    LexedToken token = lexer.next();
    // Checking for endOfFile first keeps the remaining checks from passing trivially on an empty
    // result.
    EXPECT_NE(token.kind, TokenKind::endOfFile) << word;
    EXPECT_FALSE(isKeyword(token.kind)) << word;
    EXPECT_EQ(token.keyword, TokenKind::identifier) << word;
    EXPECT_EQ(token.textLength, word.size()) << word;
  }
}

// Run lengths from 0 to 20 spaces are tried, so both the empty case and longer runs go through the
// same space-counting code.
TEST(LexerTest, MeasuresRunsOfSpacesOfAnyLength) {
  for (std::size_t count = 0; count <= 20; ++count) {
    std::string spaces(count, ' ');
    // The source is laid out as count spaces, "a", count spaces, a newline, count spaces, "b" and
    // count spaces.
    std::string source = spaces + "a" + spaces + "\n" + spaces + "b" + spaces;
    std::vector<Diagnostic> diagnostics;
    Lexer lexer(source, diagnostics);
    LexedToken a = lexer.next();
    LexedToken b = lexer.next();
    EXPECT_EQ(a.leadingLength, count);
    // The trailing trivia of "a" stops before the newline, so it holds only the count spaces after
    // "a".
    EXPECT_EQ(a.trailingLength, count);
    // The newline belongs to the leading trivia of "b", so that trivia is one longer than the
    // space run.
    EXPECT_EQ(b.leadingLength, count + 1);
    EXPECT_EQ(b.trailingLength, count);
    // The offset of "b" is count+1+count+1+count. For count 2 the source is "  a  \n  b  ", and
    // "b" sits at index 8, which is 3*2+2.
    EXPECT_EQ(b.textStart(), 3 * count + 2);
    // The spaces after "b" are its trailing trivia, so nothing is left for another token before
    // the end of the file.
    EXPECT_EQ(lexer.next().kind, TokenKind::endOfFile);
  }
}

// Names are scanned several bytes at a time; every length must end where the name does, whatever follows.
TEST(LexerTest, EndsNamesOfEveryLengthWhereTheyEnd) {
  // Lengths 1 to 12 cover names shorter than, equal to and longer than a multi-byte scan step.
  for (std::size_t length = 1; length <= 12; ++length) {
    std::string name = "v";
    // Every third position takes a digit and the others take letters. For length 4 this gives "v",
    // then 'a'+1, 'a'+2 and '0'+3, which is "vbc3".
    for (std::size_t i = 1; i < length; ++i) name += static_cast<char>(i % 3 == 0 ? '0' + i % 10 : 'a' + i);
    // The followers are end of input, punctuation, a two-byte UTF-8 letter, "::T", a parenthesis,
    // a member access and a newline. Each tests a different place where the fast scan must stop or
    // keep going.
    for (std::string_view after : {"", " ", ":", "::T", "\u00e9", "(", ".x", "\n"}) {
      std::string source = name + std::string(after);
      std::vector<Diagnostic> diagnostics;
      Lexer lexer(source, diagnostics);
      LexedToken token = lexer.next();
      // With "::T" the test expects the identifier to run through the three added bytes. With "é"
      // it expects the identifier to run through that letter's two UTF-8 bytes. Every other
      // follower ends the name at its own length.
      std::size_t expected = after == "::T" ? length + 3 : after == "\u00e9" ? length + 2 : length;
      EXPECT_EQ(token.kind, TokenKind::identifier) << source;
      EXPECT_EQ(token.textLength, expected) << source;
    }
  }
}

// A line break and indentation, a line break after a token and a period before a name take short paths;
// the trivia next to them must come out as the full scan gives it.
TEST(LexerTest, SplitsLineBreaksIndentationAndPeriodsAsTheFullScanDoes) {
  // Each case lists the expected token string, the leading trivia length of the second token, the
  // trailing trivia length of the first token, and whether the second token is marked as starting
  // a line.
  struct Case {
    std::string_view source;
    std::string_view tokens;
    std::uint32_t secondLeading;
    std::uint32_t firstTrailing;
    bool secondAtStartOfLine;
  } cases[] = {
      {"a\n    b", "identifier:a identifier:b", 5, 0, true},
      {"a\nb", "identifier:a identifier:b", 1, 0, true},
      {"a\n  // c\n  b", "identifier:a identifier:b", 10, 0, true},
      {"a\n\n  b", "identifier:a identifier:b", 4, 0, true},
      {"a\n  \tb", "identifier:a identifier:b", 4, 0, true},
      {"a\r\n  b", "identifier:a identifier:b", 4, 0, true},
      {"a \n b", "identifier:a identifier:b", 2, 1, true},
      {"a.b", "identifier:a period:. identifier:b", 0, 0, false},
      {"a .b", "identifier:a period:. identifier:b", 0, 1, false},
      {"a\n  .b", "identifier:a period:. identifier:b", 3, 0, true},
      {"a ..<b", "identifier:a prefixOperator:..< identifier:b", 0, 1, false},
  };
  // Each source is lexed twice. The first pass checks token kinds and text through the helper. The
  // second pass checks the trivia fields of the first two tokens.
  for (const Case& c : cases) {
    EXPECT_EQ(tokens(c.source), c.tokens) << c.source;
    std::vector<Diagnostic> diagnostics;
    Lexer lexer(c.source, diagnostics);
    LexedToken first = lexer.next();
    LexedToken second = lexer.next();
    // A line break ends trailing trivia. That is why every case with a newline and no space before
    // it expects a trailing length of 0 on the first token.
    EXPECT_EQ(first.trailingLength, c.firstTrailing) << c.source;
    // Leading trivia counts every byte from the line break up to the token. For "a\n  // c\n  b"
    // that is 1+2+4+1+2 = 10, and for "a\r\n  b" it is 2+2 = 4.
    EXPECT_EQ(second.leadingLength, c.secondLeading) << c.source;
    EXPECT_EQ(second.atStartOfLine, c.secondAtStartOfLine) << c.source;
  }
  std::vector<Diagnostic> diagnostics;
  // Trivia at the very end of the input still has to be attached to some token.
  Lexer lexer("a\n  ", diagnostics);
  lexer.next();
  LexedToken end = lexer.next();
  EXPECT_EQ(end.kind, TokenKind::endOfFile);
  // The "\n  " after "a" is leading trivia of the endOfFile token, which gives 3 bytes.
  EXPECT_EQ(end.leadingLength, 3u);
}

// One space is the common trailing trivia; whatever follows that space must still join the same trivia.
TEST(LexerTest, TrailingTriviaRunsPastASingleSpace) {
  // Each case records the exact bytes expected as trailing trivia of the first token.
  struct Case {
    std::string_view source;
    std::string_view trailing;  // of the first token
  } cases[] = {
      {"a b", " "},           {"a  b", "  "}, {"a \tb", " \t"}, {"a /*c*/ b", " /*c*/ "},
      {"a // c\nb", " // c"}, {"a \nb", " "}, {"a ", " "},
  };
  // Covered here: plain spaces, mixed spaces and tabs, block and line comments, and a space before
  // a newline. Comments on the same line join the trailing trivia, but the newline after them does
  // not.
  for (const Case& c : cases) {
    std::vector<Diagnostic> diagnostics;
    Lexer lexer(c.source, diagnostics);
    LexedToken token = lexer.next();
    // Trailing trivia begins right where the token's text ends, so it is read back from textEnd()
    // for trailingLength bytes.
    EXPECT_EQ(c.source.substr(token.textEnd(), token.trailingLength), c.trailing) << c.source;
  }
}

TEST(LexerTest, RestoredStateLexesTheSameTokensInsideNestedStrings) {
  // Interpolations nest two levels deep here and are followed by a raw string with its own
  // interpolation, so saved states land inside string and interpolation modes.
  const std::string_view source = R"s(f("a\("b\(c + 1)d" + g)e", #"x\#(y)"#))s";
  std::vector<Diagnostic> diagnostics;
  std::vector<LexedToken> expected;
  Lexer reference(source, diagnostics);
  // An uninterrupted run over the source records the reference sequence of tokens.
  for (LexedToken token = reference.next(); token.kind != TokenKind::endOfFile; token = reference.next())
    expected.push_back(token);
  // Save the state before each token, lex a few tokens ahead, restore, and lex the rest again.
  for (std::size_t saveAt = 0; saveAt < expected.size(); ++saveAt) {
    // Every save point gets a fresh lexer. The diagnostics vector is shared, but the test never
    // reads it.
    Lexer lexer(source, diagnostics);
    for (std::size_t i = 0; i < saveAt; ++i) lexer.next();
    Lexer::State saved = lexer.state();
    // Lexing three tokens ahead moves the lexer's mode stack past interpolation boundaries, which
    // restore has to undo.
    for (int i = 0; i < 3; ++i) lexer.next();
    lexer.restore(saved);
    for (std::size_t i = saveAt; i < expected.size(); ++i) {
      LexedToken token = lexer.next();
      // ASSERT stops the test at the first mismatch, because every later token from a wrongly
      // restored state would also differ.
      ASSERT_EQ(token.kind, expected[i].kind) << "saved at " << saveAt << ", token " << i;
      // Comparing start offsets as well as kinds catches a restore that lands on the right kind of
      // token at the wrong place.
      ASSERT_EQ(token.start, expected[i].start) << "saved at " << saveAt << ", token " << i;
    }
  }
}

TEST(LexerTest, SplitsStringLiteralsIntoSegmentsAndInterpolations) {
  // In the raw case the delimiter is "##". A single "#" after a quote or backslash does not end
  // the literal or start an interpolation, so `"x"#\#(y)` stays one segment. Only `\##(` opens an
  // interpolation. Multiline literals give one segment per line, and the indentation before the
  // closing quotes is a segment of its own. A quote inside an interpolation opens a nested
  // literal. Escaped quotes and backslashes stay inside their segment.
  const std::pair<const char*, const char*> cases[] = {
      {R"s("a\(b)c")s",
       "stringQuote:\" stringSegment:a backslash:\\ leftParen:( identifier:b rightParen:) "
       "stringSegment:c stringQuote:\""},
      {R"s(##"x"#\#(y)\##(z)"##)s",
       "rawStringPoundDelimiter:## stringQuote:\" stringSegment:x\"#\\#(y) backslash:\\ "
       "rawStringPoundDelimiter:## leftParen:( identifier:z rightParen:) stringQuote:\" "
       "rawStringPoundDelimiter:##"},
      {"\"\"\"\n  a \\\n  b\"\n  \"\"\"",
       "multilineStringQuote:\"\"\" stringSegment:\n stringSegment:  a \\\n "
       "stringSegment:  b\"\n stringSegment:   multilineStringQuote:\"\"\""},
      {R"s("\("\(1)")")s",
       "stringQuote:\" backslash:\\ leftParen:( stringQuote:\" backslash:\\ leftParen:( "
       "integerLiteral:1 rightParen:) stringQuote:\" rightParen:) stringQuote:\""},
      {R"s("\"\\" x)s", "stringQuote:\" stringSegment:\\\"\\\\ stringQuote:\" identifier:x"},
  };
  for (auto [source, expected] : cases) EXPECT_EQ(tokens(source), expected) << source;
}

// Renders trivia as "kind(count)" pieces separated by spaces. Depending on the kind, count is a
// number of repeated units or a number of bytes.
std::string pieces(const Trivia& trivia) {
  std::string out;
  for (TriviaPiece piece : trivia) {
    if (!out.empty()) out += ' ';
    out += triviaKindName(piece.kind);
    out += '(';
    out += std::to_string(piece.count());
    out += ')';
  }
  return out;
}

TEST(LexerTest, SplitsTriviaIntoEveryPieceKind) {
  // The source starts with a UTF-8 byte order mark and runs through every whitespace and comment
  // kind, a nested block comment, control bytes and stray punctuation, all before the first token
  // "x".
  Tree tree = parse(
      "\xEF\xBB\xBF \t\t\n\n\r\r\n\r\n\f\v// line\n/// doc\n/* a /* nested */ b */\n/** doc block */\n"
      "\x01\x02 # \\\nx // end\n");
  Token* x = tree.root()->firstToken();
  EXPECT_EQ(
      pieces(x->leadingTrivia()),
      "unexpectedText(3) spaces(1) tabs(2) newlines(2) carriageReturns(1) carriageReturnLineFeeds(2) "
      "formFeeds(1) verticalTabs(1) lineComment(7) newlines(1) docLineComment(7) newlines(1) "
      "blockComment(22) newlines(1) docBlockComment(16) newlines(1) unexpectedText(2) spaces(1) pounds(1) "
      "spaces(1) backslashes(1) newlines(1)");
  // The comment after "x" is trailing trivia of "x", while the final newline is left for the
  // end-of-file token.
  EXPECT_EQ(pieces(x->trailingTrivia()), "spaces(1) lineComment(6)");
  // Comparing the sizes first gives a clear failure message before the full text comparison.
  EXPECT_EQ(tree.root()->text().size(), tree.source().size());
  EXPECT_EQ(tree.root()->text(), tree.source());
}

TEST(LexerTest, KeepsAShebangAsTheFirstToken) {
  // The first line starts with "#!" and becomes its own token, so it produces no diagnostic.
  Tree tree = parse("#!/usr/bin/env swift\nprint(1)\n");
  EXPECT_EQ(tree.sourceFile().shebang()->tokenText(), "#!/usr/bin/env swift");
  EXPECT_TRUE(tree.diagnostics().empty());
}

}  // namespace
}  // namespace tresslo::syntax
