/*
 * Drives the language server in-process through ScriptedClient, which hands it framed bytes and
 * advances a clock of its own, and then inspects the answers and notifications it sent. The tests
 * cover the lifecycle, negotiation of position encodings, JSON-RPC error codes for malformed
 * input, formatting and range formatting, debounced diagnostics, the conversion of findings to
 * diagnostics, and rereading of a project's .tresslo. Formatting results are checked by applying
 * the returned edits with applied and comparing the result with what the library formatter
 * produces directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "cli/lsp/Diagnostics.h"
#include "tests/cli/lsp/ScriptedClient.h"
#include "tresslo/TressloFormatter.h"

namespace tresslo::cli::lsp {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The path does not exist on disk, so the document's text comes only from didOpen and didChange.
const char* const kUri = "file:///nonexistent/tresslo-lsp/A.swift";

// Yields 0 both for a successful answer and for an error without a code, so each check is a single
// comparison.
int errorCode(const Json& answer) { return answer.contains("error") ? answer["error"].value("code", 0) : 0; }

Json textDocument(const std::string& uri) { return {{"textDocument", {{"uri", uri}}}}; }

// Applies the protocol's text edits (positions in UTF-16) to `text`.
std::string applied(const std::string& text, const Json& edits) {
  // byteRange turns each edit's UTF-16 line and character range into byte offsets of the original
  // text.
  LineIndexedText document(text);
  std::vector<std::tuple<std::size_t, std::size_t, std::string>> ranges;
  for (const auto& edit : edits) {
    auto [lower, upper] = byteRange(document, edit["range"], PositionEncoding::utf16);
    ranges.emplace_back(lower, upper, edit["newText"]);
  }
  // Edits are applied from the last one backward, so replacing a later range never moves the
  // offsets of an earlier one. For example, with ranges [2,3) and [8,8), replacing [2,3) by "xyz"
  // first would push offset 8 to 10. This relies on the edits being sorted and disjoint.
  std::string result = text;
  for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
    result.replace(std::get<0>(*it), std::get<1>(*it) - std::get<0>(*it), std::get<2>(*it));
  return result;
}

// Reference output from the formatter itself, for comparison with the server's edits applied to
// the same text.
std::string formatted(const std::string& text, const Configuration& configuration = {}) {
  StringOutputStream output;
  TressloFormatter(configuration).format(text, output);
  return output.text();
}

TEST(LanguageServer, FollowsTheLifecycle) {
  ScriptedClient client;
  // Before initialize, requests are answered with -32002 (ServerNotInitialized).
  EXPECT_EQ(errorCode(client.request("textDocument/formatting", textDocument(kUri))), -32002);
  EXPECT_EQ(errorCode(client.request("shutdown", nullptr)), -32002);

  Json answer = client.initialize();
  EXPECT_EQ(answer["result"]["capabilities"]["positionEncoding"], "utf-16");
  // Change kind 2 means incremental synchronisation, so didChange carries ranges rather than whole
  // texts.
  EXPECT_EQ(answer["result"]["capabilities"]["textDocumentSync"]["change"], 2);
  EXPECT_TRUE(answer["result"]["capabilities"]["documentRangeFormattingProvider"]);
  // A second initialize is an invalid request (-32600).
  EXPECT_EQ(errorCode(client.request("initialize", {{"capabilities", Json::object()}})), -32600);

  EXPECT_EQ(client.request("shutdown", nullptr)["result"], nullptr);
  // After shutdown, every request is refused as invalid.
  EXPECT_EQ(errorCode(client.request("textDocument/formatting", textDocument(kUri))), -32600);
  // exitCode stays empty until exit arrives. Exit after shutdown yields 0.
  EXPECT_FALSE(client.server().exitCode());
  client.notify("exit", nullptr);
  EXPECT_EQ(client.server().exitCode(), 0);

  ScriptedClient abrupt;
  abrupt.initialize();
  // Input that ends without shutdown yields 1, and so does an exit without a preceding shutdown.
  EXPECT_EQ(abrupt.server().exitCodeAtEndOfInput(), 1);
  abrupt.notify("exit", nullptr);
  EXPECT_EQ(abrupt.server().exitCode(), 1);
}

TEST(LanguageServer, NegotiatesUtf8PositionsAndWatchesConfigurationFilesWhenTheClientCan) {
  ScriptedClient client;
  Json answer =
      client.initialize({{"general", {{"positionEncodings", {"utf-16", "utf-8"}}}},
                         {"workspace", {{"didChangeWatchedFiles", {{"dynamicRegistration", true}}}}}});
  EXPECT_EQ(answer["result"]["capabilities"]["positionEncoding"], "utf-8");
  // The registration request is the last message, sent once initialized has arrived.
  const Json& registration = client.received().back();
  EXPECT_EQ(registration["method"], "client/registerCapability");
  EXPECT_EQ(registration["params"]["registrations"][0]["registerOptions"]["watchers"][0]["globPattern"],
            "**/.tresslo");

  // Diagnostics count bytes now: the finding after the emoji is at byte 14, not UTF-16 unit 12.
  client.open(kUri, "let a = \"\xF0\x9F\x98\x80\"  \n");
  // The lint after didOpen is due at once, so advancing the clock by zero runs it.
  client.wait(0ms);
  auto published = client.takeNotifications("textDocument/publishDiagnostics");
  ASSERT_EQ(published.size(), 1u);
  ASSERT_FALSE(published[0]["diagnostics"].empty());
  EXPECT_EQ(published[0]["diagnostics"][0]["range"]["start"]["character"], 14);
}

TEST(LanguageServer, AnswersEveryBadInputWithAnErrorAndGoesOn) {
  // With a limit of 1000 bytes, the 5000-byte message below is too large.
  ScriptedClient client(ServerOptions{.maximumMessageSize = 1000});
  client.initialize();
  // The body cannot be parsed, so no id is known and the ParseError (-32700) carries a null id.
  client.sendBytes(frameMessage("{not json"));
  EXPECT_EQ(client.received().back()["error"]["code"], -32700);
  EXPECT_EQ(client.received().back()["id"], nullptr);

  // A jsonrpc version other than 2.0 is an invalid request, answered with the request's own id.
  client.send({{"jsonrpc", "1.0"}, {"id", 7}, {"method", "shutdown"}});
  EXPECT_EQ(errorCode(client.answerTo(7)), -32600);
  // An unknown method gives -32601, parameters that are missing or of the wrong type give -32602,
  // and a URI that was never opened gives -32803 with the URI in the message.
  EXPECT_EQ(errorCode(client.request("textDocument/hover", textDocument(kUri))), -32601);
  EXPECT_EQ(errorCode(client.request("textDocument/formatting", Json::object())), -32602);
  EXPECT_EQ(errorCode(client.request("textDocument/formatting", {{"textDocument", {{"uri", 3}}}})), -32602);
  Json unknown = client.request("textDocument/formatting", textDocument(kUri));
  EXPECT_EQ(errorCode(unknown), -32803);
  EXPECT_NE(unknown["error"]["message"].get<std::string>().find(kUri), std::string::npos);

  // A message above the limit is refused unread, its bytes skipped as they come; a header without a length or
  // without an end is dropped. The next message is read as usual.
  const std::string huge = frameMessage(std::string(5000, ' '));
  // The refusal already comes after only part of the body has arrived, as soon as the header
  // announces more than the limit.
  client.sendBytes(huge.substr(0, 2000));
  EXPECT_EQ(client.received().back()["error"]["code"], -32600);
  client.sendBytes(huge.substr(2000));
  // A complete header that lacks Content-Length.
  client.sendBytes("Content-Type: x\r\n\r\n");
  EXPECT_NE(client.received().back()["error"]["message"].get<std::string>().find("Content-Length"),
            std::string::npos);
  // 5000 bytes without the blank line that ends a header.
  client.sendBytes(std::string(5000, 'x'));
  EXPECT_NE(client.received().back()["error"]["message"].get<std::string>().find("header"),
            std::string::npos);

  // Notifications that fail are logged; unknown ones are ignored.
  client.notify("textDocument/didChange",
                {{"textDocument", {{"uri", kUri}, {"version", 2}}}, {"contentChanges", Json::array()}});
  // A notification has no id to answer, so its failure is reported through window/logMessage
  // instead.
  EXPECT_EQ(client.received().back()["method"], "window/logMessage");
  // $/setTrace is not handled, so the count shows that nothing at all was sent.
  const auto count = client.received().size();
  client.notify("$/setTrace", {{"value", "off"}});
  EXPECT_EQ(client.received().size(), count);
  // After all the bad input, the server still answers shutdown normally.
  EXPECT_EQ(client.request("shutdown", nullptr)["result"], nullptr);
}

TEST(LanguageServer, ReadsMessagesSplitAnywhereAndHonoursCancellationOfQueuedRequests) {
  ScriptedClient client;
  client.initialize();
  client.open(kUri, "let a=1\n");
  Json request{
      {"jsonrpc", "2.0"}, {"id", "f"}, {"method", "textDocument/formatting"}, {"params", textDocument(kUri)}};
  // The header name is in lower case and an extra Content-Type header follows it, and both are
  // accepted.
  std::string bytes = "content-length: " + std::to_string(request.dump().size()) +
                      "\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n" + request.dump();
  // Sending one byte at a time makes the reader keep partial headers and bodies across calls.
  for (char byte : bytes) client.sendBytes(std::string_view(&byte, 1));
  EXPECT_EQ(applied("let a=1\n", client.answerTo("f")["result"]), "let a = 1\n");

  Json cancel{{"jsonrpc", "2.0"}, {"method", "$/cancelRequest"}, {"params", {{"id", 41}}}};
  request["id"] = 41;
  // The request and its cancellation arrive in one chunk. The request is still queued when the
  // cancellation is read, so it is answered with -32800 (RequestCancelled).
  client.sendBytes(frameMessage(request.dump()) + frameMessage(cancel.dump()));
  EXPECT_EQ(errorCode(client.answerTo(41)), -32800);
}

TEST(LanguageServer, FormatsWithMinimalEditsAndRefusesTextWithSyntaxErrors) {
  ScriptedClient client;
  client.initialize();
  std::string text = "// \xE5\xBD\xA2 \xF0\x9F\x98\x80\nstruct S {\nvar a=1\n  let b: Int\n}\n";
  client.open(kUri, text);
  Json edits = client.request("textDocument/formatting", textDocument(kUri))["result"];
  EXPECT_EQ(applied(text, edits), formatted(text));
  for (const auto& edit : edits) EXPECT_GE(edit["range"]["start"]["line"], 2) << edit;

  // Only the selected line changes.
  Json range{{"start", {{"line", 2}, {"character", 0}}}, {"end", {{"line", 2}, {"character", 7}}}};
  Json ranged =
      client.request("textDocument/rangeFormatting", {{"textDocument", {{"uri", kUri}}}, {"range", range}});
  ASSERT_FALSE(ranged["result"].empty());
  for (const auto& edit : ranged["result"]) EXPECT_EQ(edit["range"]["start"]["line"], 2) << edit;

  // Opening again at version 2 replaces the text with one that does not parse. The refusal message
  // carries the parser's position and its message.
  client.open(kUri, "let = 4\n", 2);
  Json refused = client.request("textDocument/formatting", textDocument(kUri));
  EXPECT_EQ(errorCode(refused), -32803);
  EXPECT_EQ(refused["error"]["message"], "not formatted: 1:4: expected pattern");
}

TEST(LanguageServer, PublishesDiagnosticsAfterTheLastChangeOnly) {
  ScriptedClient client;
  client.initialize();
  client.open(kUri, "let a = 1\n");
  // The lint after didOpen is due immediately, and its result is an empty array.
  client.wait(0ms);
  auto published = client.takeNotifications("textDocument/publishDiagnostics");
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0]["diagnostics"], Json::array());

  // Two quick edits, the second after the emoji and the CJK text in UTF-16 units: one lint, of the last
  // version.
  auto change = [&](int version, int line, int character, const std::string& text) {
    Json position{{"line", line}, {"character", character}};
    Json insertion{{"range", {{"start", position}, {"end", position}}}, {"text", text}};
    client.notify("textDocument/didChange", {{"textDocument", {{"uri", kUri}, {"version", version}}},
                                             {"contentChanges", Json::array({insertion})}});
  };
  change(2, 1, 0, "let \xE5\xBD\xA2 = \"\xF0\x9F\x98\x80\"\n");
  client.wait(100ms);
  change(3, 1, 12, "  ");
  // It is now 249 ms since change 2, whose lint would have been due at 150 ms, yet nothing has
  // been published because change 3 replaced it. Change 3's lint falls due at 150 ms after it, one
  // millisecond later.
  client.wait(149ms);
  EXPECT_TRUE(client.takeNotifications("textDocument/publishDiagnostics").empty());
  client.wait(1ms);
  published = client.takeNotifications("textDocument/publishDiagnostics");
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0]["version"], 3);
  // Rule findings (the non-ASCII name) come too; the one checked here is the whitespace finding.
  const Json& diagnostics = published[0]["diagnostics"];
  auto whitespace = std::find_if(diagnostics.begin(), diagnostics.end(),
                                 [](const Json& d) { return d["code"] == "TrailingWhitespace"; });
  ASSERT_NE(whitespace, diagnostics.end()) << diagnostics.dump();
  const Json& finding = *whitespace;
  // Severity 2 is Warning in the protocol.
  EXPECT_EQ(finding["severity"], 2);
  EXPECT_EQ(finding["range"]["start"], (Json{{"line", 1}, {"character", 12}}));
  EXPECT_EQ(finding["code"], "TrailingWhitespace");

  change(4, 0, 4, "= ");
  client.wait(150ms);
  published = client.takeNotifications("textDocument/publishDiagnostics");
  ASSERT_EQ(published.size(), 1u);
  ASSERT_FALSE(published[0]["diagnostics"].empty());
  EXPECT_EQ(published[0]["diagnostics"][0]["severity"], 1);
  EXPECT_EQ(published[0]["diagnostics"][0]["range"]["start"]["line"], 0);

  // Closing clears the document's diagnostics and drops its pending work.
  change(5, 0, 0, " ");
  client.notify("textDocument/didClose", textDocument(kUri));
  client.wait(1s);
  published = client.takeNotifications("textDocument/publishDiagnostics");
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0]["diagnostics"], Json::array());
  EXPECT_EQ(errorCode(client.request("textDocument/formatting", textDocument(kUri))), -32803);
}

// The description becomes the diagnostic's code.
struct NamedCategory : FindingCategorizing {
  std::string_view description() const override { return "OrderedThings"; }
};

TEST(Diagnostics, CarryTheCategoryAndPlaceNotesInTheDocumentAsRelatedInformation) {
  const NamedCategory category;
  const Document document{kUri, fs::path("/nonexistent/tresslo-lsp/A.swift"), 1,
                          LineIndexedText("let \xF0\x9F\x98\x80 = 1\nlet b = 2\n")};
  Finding finding{&category, {"sort these"}, Finding::Location{"/nonexistent/tresslo-lsp/A.swift", 2, 5}, {}};
  finding.notes.push_back({{"first here"}, Finding::Location{"/nonexistent/tresslo-lsp/A.swift", 1, 9}});
  finding.notes.push_back({{"and in another file"}, Finding::Location{"/elsewhere.swift", 1, 1}});
  Json diagnostic = findingDiagnostic(document, finding, PositionEncoding::utf16);
  EXPECT_EQ(diagnostic["code"], "OrderedThings");
  EXPECT_EQ(diagnostic["severity"], 2);
  EXPECT_EQ(diagnostic["message"], "sort these\nand in another file");
  EXPECT_EQ(diagnostic["range"],
            (Json{{"start", {{"line", 1}, {"character", 4}}}, {"end", {{"line", 1}, {"character", 5}}}}));
  ASSERT_EQ(diagnostic["relatedInformation"].size(), 1u);
  const Json& related = diagnostic["relatedInformation"][0];
  EXPECT_EQ(related["message"], "first here");
  EXPECT_EQ(related["location"]["uri"], kUri);
  EXPECT_EQ(related["location"]["range"]["start"], (Json{{"line", 0}, {"character", 6}}));
}

// The project directory holds Sources and is where .tresslo is written. The document's URI has %20
// in it, so the server has to decode it to "My File.swift" to find the configuration above.
class LanguageServerProject : public testing::Test {
 protected:
  void SetUp() override {
    // The name depends only on the process id, so anything a previous run left behind is removed
    // first.
    root_ = fs::temp_directory_path() / ("tresslo-lsp-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Sources");
    uri_ = "file://" + (root_ / "Sources" / "My%20File.swift").string();
  }
  void TearDown() override { fs::remove_all(root_); }
  void writeConfiguration(const std::string& text) { std::ofstream(root_ / ".tresslo") << text; }

  fs::path root_;
  std::string uri_;
};

TEST_F(LanguageServerProject, UsesTheNearestConfigurationAndRereadsItWhenItChanges) {
  writeConfiguration(R"({"indentation": {"spaces": 4}})");
  ScriptedClient client;
  client.initialize();
  const std::string text = "func f() {\nreturn 1\n}\n";
  client.open(uri_, text);
  auto format = [&] { return client.request("textDocument/formatting", textDocument(uri_)); };
  EXPECT_EQ(applied(text, format()["result"]), "func f() {\n    return 1\n}\n");

  writeConfiguration(R"({"indentation": {"spaces": 3}, "lineLength": 90})");
  // The new indentation applies on the next request, without any watched-file event.
  EXPECT_EQ(applied(text, format()["result"]), "func f() {\n   return 1\n}\n");

  // A value of the wrong type makes formatting fail, and the message names the configuration file.
  writeConfiguration(R"({"indentation": "wide"})");
  Json refused = format();
  EXPECT_EQ(errorCode(refused), -32803);
  EXPECT_NE(refused["error"]["message"].get<std::string>().find((root_ / ".tresslo").string()),
            std::string::npos);
  // A watched-file event brings fresh diagnostics, here the configuration's error.
  client.notify("workspace/didChangeWatchedFiles", {{"changes", Json::array()}});
  client.wait(0ms);
  auto published = client.takeNotifications("textDocument/publishDiagnostics");
  ASSERT_FALSE(published.empty());
  EXPECT_EQ(published.back()["diagnostics"][0]["severity"], 1);
}

}  // namespace
}  // namespace tresslo::cli::lsp
