/*
 * Benchmarks the pretty printer and the whitespace linter on a token stream built by
 * syntheticFile, which imitates a file of small functions. PrettyPrintTokens builds the stream
 * once and times only printing a fresh copy of it on each run. LintWhitespace prints the stream
 * once, derives a second text from it, and times the linter comparing the two. Both are registered
 * for 100, 1000 and 10000 functions, since Range with multiplier 10 steps by tens.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Context.h"
#include "prettyprint/PrettyPrinter.h"
#include "prettyprint/WhitespaceLinter.h"

namespace tresslo {
namespace {

// A token stream shaped like a file of small functions: a signature whose parameters break when too long, a
// body of statements with binary expressions, comments and the odd non-ASCII name.
TokenStream syntheticFile(std::size_t functionCount) {
  // Names cycle by index modulo six, and the accented entry puts non-ASCII text into the output.
  static const std::string identifiers[] = {"value", "count", "r\u00e9sum\u00e9", "transform", "index", "x"};
  // The open and close breaks around a function body differ only in their kind and their newline
  // behaviour, so each is built by a small lambda.
  const auto block = [](NewlineBehavior newlines) { return BreakToken{BreakKind::open(), 1, newlines}; };
  const auto blockEnd = [](NewlineBehavior newlines) { return BreakToken{BreakKind::close(), 1, newlines}; };
  TextWidth width;
  TokenStream stream;
  // One comment token is made once and reused after the first statement of every function, so no
  // new comment is created for each copy.
  const CommentToken note =
      stream.addComment(Comment(Comment::Kind::line, std::nullopt, "// keeps the total", width), true);
  auto& tokens = stream.tokens;
  for (std::size_t function = 0; function < functionCount; ++function) {
    // Example: with six names, function 7 is named identifiers[7 % 6], which is "count".
    const std::string& name = identifiers[function % std::size(identifiers)];
    for (Token token : std::initializer_list<Token>{
             OpenToken{}, SyntaxToken{"func"}, SpaceToken{}, SyntaxToken{name}, SyntaxToken{"("},
             BreakToken{BreakKind::open(), 0}, CommaDelimitedRegionStartToken{}})
      tokens.push_back(token);
    // Each function has four parameters, and every one after the first follows a comma and a
    // same-kind break, where a long signature can wrap.
    for (std::size_t parameter = 0; parameter < 4; ++parameter) {
      if (parameter > 0) {
        tokens.push_back(SyntaxToken{","});
        tokens.push_back(BreakToken{BreakKind::same()});
      }
      tokens.push_back(SyntaxToken{identifiers[(function + parameter) % std::size(identifiers)]});
      tokens.push_back(SyntaxToken{":"});
      tokens.push_back(SpaceToken{});
      tokens.push_back(SyntaxToken{"Int"});
    }
    // Ends the parameter region and the parenthesis, then places a reset break before the opening
    // brace and opens the body with soft newlines.
    for (Token token : std::initializer_list<Token>{
             CommaDelimitedRegionEndToken{false, false, false}, BreakToken{BreakKind::close(false), 0},
             SyntaxToken{")"}, BreakToken{BreakKind::reset(), 1, NewlineBehavior::elective(true)},
             SyntaxToken{"{"}, block(NewlineBehavior::soft())})
      tokens.push_back(token);
    // Each function has six statements, each of the form `let name = a + b + c + d + e`, with the
    // operands held in a consistent group.
    for (std::size_t statement = 0; statement < 6; ++statement) {
      for (Token token : std::initializer_list<Token>{
               OpenToken{}, SyntaxToken{"let"}, SpaceToken{}, SyntaxToken{name}, SpaceToken{},
               SyntaxToken{"="}, BreakToken{BreakKind::open(OpenBreakKind::continuation)},
               OpenToken{GroupBreakStyle::consistent}})
        tokens.push_back(token);
      for (std::size_t operand = 0; operand < 5; ++operand) {
        if (operand > 0) {
          tokens.push_back(BreakToken{});
          tokens.push_back(SyntaxToken{"+"});
          tokens.push_back(SpaceToken{});
        }
        // Example: statement 2, operand 3 uses identifiers[(2 + 3) % 6], which is "x".
        tokens.push_back(SyntaxToken{identifiers[(statement + operand) % std::size(identifiers)]});
      }
      tokens.push_back(CloseToken{});
      tokens.push_back(BreakToken{BreakKind::close(false), 0});
      // Only the first statement of each function carries the shared comment, preceded by a space
      // token of size 2.
      if (statement == 0) {
        tokens.push_back(SpaceToken{2, true});
        tokens.push_back(note);
      }
      tokens.push_back(CloseToken{});
      tokens.push_back(BreakToken{BreakKind::reset(), 0, NewlineBehavior::soft()});
    }
    // Closes the body break, the brace and the function's outer group opened with its signature.
    for (Token token :
         std::initializer_list<Token>{blockEnd(NewlineBehavior::soft()), SyntaxToken{"}"}, CloseToken{},
                                      BreakToken{BreakKind::same(), 0, NewlineBehavior::soft(2)}})
      tokens.push_back(token);
  }
  return stream;
}

Context makeContext(std::string_view source) {
  return Context(
      Configuration(), [](const Finding&) {}, "Bench.swift",
      syntax::SourceLocationConverter("Bench.swift", source));
}

void PrettyPrintTokens(benchmark::State& state) {
  const TokenStream tokens = syntheticFile(static_cast<std::size_t>(state.range(0)));
  Context context = makeContext("");
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The copy is made outside the timing because the printer takes ownership of the stream it is
    // given by move.
    state.PauseTiming();
    TokenStream copy = tokens;
    state.ResumeTiming();
    std::string output = PrettyPrinter(context, "", std::move(copy), PrintMode::format).prettyPrint();
    bytes = output.size();
    benchmark::DoNotOptimize(output.data());
  }
  // Items are tokens, counted as iterations times the stream's token count, so the report shows
  // tokens per second.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * tokens.tokens.size()));
  state.counters["tokens"] = static_cast<double>(tokens.tokens.size());
  state.counters["outputBytes"] = static_cast<double>(bytes);
}
BENCHMARK(PrettyPrintTokens)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond);

// The linter over a printed file and a copy whose whitespace differs on every line.
void LintWhitespace(benchmark::State& state) {
  Context printContext = makeContext("");
  const std::string formatted =
      PrettyPrinter(printContext, "", syntheticFile(static_cast<std::size_t>(state.range(0))), PrintMode::format)
          .prettyPrint();
  std::string user;
  // A tab after every newline makes every line but the first differ from the printed text in its
  // leading whitespace.
  for (char byte : formatted) {
    user += byte;
    if (byte == '\n') user += "\t";
  }
  // This context converts locations in the modified text, the one whose findings the linter
  // reports.
  Context context = makeContext(user);
  // Findings go to makeContext's empty handler, so only the comparison itself is timed.
  for (auto _ : state) WhitespaceLinter(user, formatted, context).lint();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * user.size()));
}
BENCHMARK(LintWhitespace)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tresslo
