/*
 * Tests the JSON5 reader. parseJson5 turns text into an nlohmann::json value, and
 * ConfigurationDocument::parse also records the byte offsets of each object member. Accepted
 * inputs are compared with expected values, and rejected inputs with exact messages that begin
 * with a 1-based line and column. Further tests cover non-finite numbers, the nesting limit
 * maximumJson5Depth, and every prefix of a valid text.
 */
#include "configuration/Json5Reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tresslo/ConfigurationDocument.h"
#include "tresslo/ConfigurationReadError.h"

namespace tresslo {
namespace {

using nlohmann::json;

// One accepted input: a label for SCOPED_TRACE, the text, and the value it must read as.
struct AcceptedCase {
  const char* name;
  std::string text;
  json expected;
};

TEST(Json5Reader, AcceptsTheJson5Relaxations) {
  const AcceptedCase cases[] = {
      {"line and block comments", "// lead\n{/* a */\"a\": 1 // tail\n}", {{"a", 1}}},
      {"trailing commas", "{\"a\": [1, 2,], }", {{"a", {1, 2}}}},
      {"single-quoted strings", "{'a': 'it\\'s \"x\"'}", {{"a", "it's \"x\""}}},
      {"unquoted keys", "{lineLength: 80, $x_1: true}", {{"lineLength", 80}, {"$x_1", true}}},
      {"unicode key", "{\xC3\xA9t\xC3\xA9: 1}", {{"\xC3\xA9t\xC3\xA9", 1}}},
      {"hexadecimal numbers", "[0x1F, -0XfF]", {31, -255}},
      {"leading and trailing decimal points", "[.5, 5., -.25]", {0.5, 5.0, -0.25}},
      {"plus signs", "[+1, +1.5e1]", {1, 15.0}},
      {"escaped line breaks", "'a\\\nb\\\r\nc'", "abc"},
      {"escapes", "'\\x41\\u00e9\\uD83D\\uDE00\\v\\0\\q'", "A\xC3\xA9\xF0\x9F\x98\x80\v" + std::string(1, '\0') + "q"},
      {"unicode whitespace", "\xEF\xBB\xBF\xC2\xA0{}\xE2\x80\xA8", json::object()},
      {"key named like a literal", "{true: null, null: false}", {{"true", nullptr}, {"null", false}}},
      {"duplicate keys keep the last", "{a: 1, a: 2}", {{"a", 2}}},
      {"huge integers become doubles", "[18446744073709551616]", {18446744073709551616.0}},
      {"largest unsigned stays exact", "[18446744073709551615]", {18446744073709551615ULL}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parseJson5(c.text), c.expected);
  }
}

// Editors change one member by its place in the text: each member's key, value and comma, nested objects too.
TEST(Json5Reader, DocumentGivesThePlaceOfEveryObjectMember) {
  const std::string text = "// settings\n{\n  lineLength: 120, // ours\n  'rules': {\"A\": true,},\n  \"x\": [1, {\"y\": 2}]\n}\n";
  // Offsets are byte positions into text, valueEnd is exclusive, and objectEnd is the index of the
  // closing brace itself.
  const ConfigurationDocument document = ConfigurationDocument::parse(text);
  EXPECT_EQ(document.value, json::parse(R"({"lineLength": 120, "rules": {"A": true}, "x": [1, {"y": 2}]})"));
  const auto slice = [&](std::size_t begin, std::size_t end) { return text.substr(begin, end - begin); };
  const ConfigurationMemberSpan& root = document.root;
  EXPECT_EQ(slice(root.valueBegin, root.valueEnd).front(), '{');
  EXPECT_EQ(root.objectEnd, text.rfind('}'));
  ASSERT_EQ(root.members.size(), 3u);

  const ConfigurationMemberSpan& lineLength = root.members[0];
  EXPECT_EQ(lineLength.name, "lineLength");
  // begin is where the key starts, quotes included, so slicing to valueEnd gives the key, colon
  // and value without the comma or the trailing comment.
  EXPECT_EQ(slice(lineLength.begin, lineLength.valueEnd), "lineLength: 120");
  EXPECT_EQ(slice(lineLength.valueBegin, lineLength.valueEnd), "120");
  // comma holds the offset of the member's comma when there is one.
  ASSERT_TRUE(lineLength.comma);
  EXPECT_EQ(text[*lineLength.comma], ',');

  const ConfigurationMemberSpan& rules = root.members[1];
  EXPECT_EQ(slice(rules.begin, rules.valueEnd), "'rules': {\"A\": true,}");
  ASSERT_EQ(rules.members.size(), 1u);
  EXPECT_EQ(slice(rules.members[0].begin, rules.members[0].valueEnd), "\"A\": true");
  EXPECT_TRUE(rules.members[0].comma);  // a trailing comma
  EXPECT_EQ(text[rules.objectEnd], '}');

  EXPECT_FALSE(root.members[2].comma);
  EXPECT_TRUE(root.members[2].members.empty());  // objects inside arrays are no members of it
  // A missing value makes the document parse throw the same error type as parseJson5.
  EXPECT_THROW(ConfigurationDocument::parse("{a: }"), ConfigurationReadError);
}

TEST(Json5Reader, ReadsInfinityAndNaN) {
  // Infinity, -Infinity and NaN are accepted literals, and 1e999 overflows to infinity rather than
  // failing.
  json value = parseJson5("[Infinity, -Infinity, NaN, 1e999]");
  EXPECT_EQ(value[0].get<double>(), INFINITY);
  EXPECT_EQ(value[1].get<double>(), -INFINITY);
  EXPECT_TRUE(std::isnan(value[2].get<double>()));
  EXPECT_EQ(value[3].get<double>(), INFINITY);
}

TEST(Json5Reader, RejectsBadInputWithAPosition) {
  struct Case {
    std::string text;
    const char* message;
  };
  // The column points where the problem starts: the opening quote or comment marker when a string
  // or comment is never closed, and the offending character otherwise. In {"a": 1 the text is 7
  // characters long, so the end is reported at column 8. Control characters are named as U+ code
  // points.
  const Case cases[] = {
      {"", "line 1, column 1: expected a value but found the end of the text"},
      {"{\"a\": 1", "line 1, column 8: expected ',' or '}' but found the end of the text"},
      {"{\n  a 1}", "line 2, column 5: expected ':' after the key \"a\" but found '1'"},
      {"[1,,]", "line 1, column 4: expected a value but found ','"},
      {"'abc", "line 1, column 1: the string is not closed"},
      {"'a\nb'", "line 1, column 3: the string holds a line break; escape it with a backslash"},
      {"/* open", "line 1, column 1: the block comment is not closed"},
      {"[01]", "line 1, column 2: numbers may not start with a zero"},
      {"[1x]", "line 1, column 3: the number is followed by 'x'"},
      {"'\\1'", "line 1, column 2: octal escapes are not allowed"},
      {"'\\uD800'", "line 1, column 2: the \\u escape is an unpaired surrogate"},
      {"{\"a\": \"\xFF\"}", "line 1, column 8: the text is not valid UTF-8"},
      {"{} {}", "line 1, column 4: expected the end of the text but found '{'"},
      {"[\x01]", "line 1, column 2: expected a value but found U+0001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parseJson5(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const ConfigurationReadError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(Json5Reader, RefusesDeepNestingWithoutExhaustingTheStack) {
  std::string deep(10000, '[');
  deep += std::string(10000, ']');
  // Ten thousand levels must fail with a read error rather than overflow the stack. Exactly
  // maximumJson5Depth levels are accepted, so the limit is inclusive.
  EXPECT_THROW(parseJson5(deep), ConfigurationReadError);
  std::string fine(maximumJson5Depth, '[');
  fine += std::string(maximumJson5Depth, ']');
  EXPECT_NO_THROW(parseJson5(fine));
}

TEST(Json5Reader, NeverCrashesOnTruncatedText) {
  const std::string text = "{a: [1, 'two', {b: 0x3, c: .5e-1}], /* c */ d: \"\\u00e9\\\nx\", e: +Infinity,}";
  // Each prefix, the empty one included, must either parse or throw ConfigurationReadError. Any
  // other exception or a crash fails the test.
  for (std::size_t length = 0; length < text.size(); ++length) {
    try {
      parseJson5(text.substr(0, length));
    } catch (const ConfigurationReadError&) {
    }
  }
  EXPECT_NO_THROW(parseJson5(text));
}

}  // namespace
}  // namespace tresslo
