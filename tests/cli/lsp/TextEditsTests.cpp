/*
 * Tests minimalTextEdits, which describes the change from one text to another as byte-range
 * replacements, and pathOfFileUri. Edits are checked by applying them from the last to the first
 * and comparing the result with the revised text. The cases also check that the edits are sorted
 * and disjoint, that they stay small, that they respect UTF-8 and CRLF boundaries, and that
 * results stay correct once line matching gives up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/lsp/FileUri.h"
#include "cli/lsp/TextEdits.h"

namespace tresslo::cli::lsp {

// Lets googletest print edits as half-open byte ranges in failure messages.
void PrintTo(const TextEdit& edit, std::ostream* out) {
  *out << "[" << edit.range.lower << ", " << edit.range.upper << ") -> \"" << edit.replacement << "\"";
}

namespace {

std::string applied(std::string text, const std::vector<TextEdit>& edits) {
  // Applying back to front keeps earlier offsets valid, which requires sorted, disjoint edits.
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
    text.replace(edit->range.lower, edit->range.upper - edit->range.lower, edit->replacement);
  return text;
}

TEST(TextEdits, TurnTheOriginalIntoTheRevisedWithSortedDisjointEdits) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"", "let a = 1\n"},
      {"let a = 1\n", ""},
      {"a\nb\nc\n", "a\nc\n"},
      {"a\nc\n", "a\nb\nc\n"},
      {"x\n  y\n    z\nw", "x\ny\nz\nw\n"},
      {"func f() {\nreturn 1\n}\n\n\n\nlet a=1", "func f() {\n  return 1\n}\n\nlet a = 1\n"},
      {"a\r\nb\r\n", "a\nb\n"},
      {"no newline", "no newline\n"},
  };
  for (const auto& [original, revised] : cases) {
    SCOPED_TRACE(original + " -> " + revised);
    auto edits = minimalTextEdits(original, revised);
    EXPECT_EQ(applied(original, edits), revised);
    // Each edit must end at or before the point where the next one starts.
    for (std::size_t i = 1; i < edits.size(); ++i) EXPECT_LE(edits[i - 1].range.upper, edits[i].range.lower);
  }
}

TEST(TextEdits, TouchOnlyTheChangedBytes) {
  // Two distant changes stay two small edits; the lines between are untouched.
  std::string middle;
  for (int i = 0; i < 50; ++i) middle += "let value" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  auto edits = minimalTextEdits("func f() {\nreturn 1\n}\n" + middle + "let a=1\n",
                                "func f() {\n  return 1\n}\n" + middle + "let a = 1\n");
  // The original's first three lines are 22 bytes, and "let a" adds 5, so last is the offset of
  // "=", which becomes " = ". The first edit inserts two spaces before "return", at byte 11.
  const std::size_t last = 22 + middle.size() + 5;
  EXPECT_EQ(edits, (std::vector<TextEdit>{{{11, 11}, "  "}, {{last, last + 1}, " = "}}));

  // A reindented block is edited line by line, in its indentation only.
  edits = minimalTextEdits("{\n a\n b\n c\n}\n", "{\n  a\n  b\n  c\n}\n");
  // Each insertion lands just after a line's existing single space, at bytes 3, 6 and 9.
  EXPECT_EQ(edits, (std::vector<TextEdit>{{{3, 3}, " "}, {{6, 6}, " "}, {{9, 9}, " "}}));
  // Lines around a line that was broken in two keep whitespace-only edits.
  edits = minimalTextEdits("{\n a\n b(x, y)\n c\n}\n", "{\n  a\n  b(\n    x, y)\n  c\n}\n");
  // Only "b(" at bytes [6,8) is replaced, together with the break and the new indentation. The
  // last edit indents c, at byte 15.
  EXPECT_EQ(edits, (std::vector<TextEdit>{{{3, 3}, " "}, {{6, 8}, " b(\n    "}, {{15, 15}, " "}}));
}

TEST(TextEdits, NeverSplitAUtf8SequenceOrACarriageReturnLineFeed) {
  // 😀 and 😃 share their first three bytes.
  EXPECT_EQ(minimalTextEdits("a\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x83"),
            (std::vector<TextEdit>{{{1, 5}, "\xF0\x9F\x98\x83"}}));
  // The edit replaces "\r\n" as a whole rather than deleting just the "\r".
  EXPECT_EQ(minimalTextEdits("a\r\n", "a\n"), (std::vector<TextEdit>{{{1, 3}, "\n"}}));
  EXPECT_EQ(minimalTextEdits("a\n", "a\r\n"), (std::vector<TextEdit>{{{1, 2}, "\r\n"}}));
}

TEST(TextEdits, StayCorrectWhenTheLineMatchingGivesUp) {
  // Every line differs, with more lines on one side, beyond the matching's limit.
  std::string original, revised;
  // Both sides have thousands of lines, all different, and they differ in count.
  for (int i = 0; i < 3000; ++i) original.append("a").append(std::to_string(i)).append("\n");
  for (int i = 0; i < 3500; ++i) revised.append("b").append(std::to_string(i)).append("\n");
  EXPECT_EQ(applied(original, minimalTextEdits(original, revised)), revised);
}

TEST(FileUri, DecodesLocalFileUrisOnly) {
  // Percent escapes are decoded, including the multibyte UTF-8 escape in the next case. A
  // localhost host and a scheme in capitals are accepted, and ".." segments are resolved. Other
  // schemes, other hosts and an encoded NUL give nullopt.
  EXPECT_EQ(pathOfFileUri("file:///home/me/My%20App/a.swift"),
            std::filesystem::path("/home/me/My App/a.swift"));
  EXPECT_EQ(pathOfFileUri("file://localhost/tmp/%E6%BC%A2.swift"),
            std::filesystem::path("/tmp/\xE6\xBC\xA2.swift"));
  EXPECT_EQ(pathOfFileUri("FILE:///tmp/../tmp/a.swift"), std::filesystem::path("/tmp/a.swift"));
  EXPECT_EQ(pathOfFileUri("untitled:Untitled-1"), std::nullopt);
  EXPECT_EQ(pathOfFileUri("file://server/share/a.swift"), std::nullopt);
  EXPECT_EQ(pathOfFileUri("file:///tmp/a%00b"), std::nullopt);
}

}  // namespace
}  // namespace tresslo::cli::lsp
