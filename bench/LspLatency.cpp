// Latency of the language server on one large document: after each of 50 one-character edits, the time to
// answer a formatting request and the time to compute and publish the diagnostics, as p50 and p95.
//
// usage: tresslo_lsp_latency <Swift files or directories...>
// The files are joined into one document of about 200 KB; each must parse cleanly.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "cli/lsp/LanguageServer.h"

namespace fs = std::filesystem;
using namespace tresslo::cli::lsp;
using Clock = std::chrono::steady_clock;

namespace {

// joinedSources stops adding files only once this is reached, so the document can exceed it by up
// to one file.
constexpr std::size_t kDocumentSize = 200 * 1024;
constexpr int kEdits = 50;

// Directories contribute their .swift files, while other arguments are taken as given. Sorting
// makes the joined document the same from run to run, and each file is followed by a newline.
std::string joinedSources(int argc, char** argv) {
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    if (fs::is_directory(argv[i])) {
      for (const auto& entry : fs::recursive_directory_iterator(argv[i]))
        if (entry.path().extension() == ".swift") files.push_back(entry.path());
    } else {
      files.emplace_back(argv[i]);
    }
  }
  std::sort(files.begin(), files.end());
  std::string text;
  for (const auto& file : files) {
    // The size is checked before reading, so the last file added pushes the text past the limit.
    if (text.size() >= kDocumentSize) break;
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    text += content.str() + "\n";
  }
  return text;
}

// Nearest rank by rounding on a sorted copy. With 50 values, p95 gives 0.95*49+0.5 = 47.05,
// truncated to index 47, and p50 gives index 25; values must not be empty.
double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5)];
}

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string text = joinedSources(argc, argv);
  if (text.empty()) {
    std::cerr << "usage: tresslo_lsp_latency <Swift files or directories...>\n";
    return 2;
  }
  std::vector<Json> sent;
  // A zero lint delay makes diagnostics due at once, so runDueWork after each change computes
  // them. Every message the server sends is parsed and kept in sent.
  LanguageServer server(ServerOptions{.lintDelay = std::chrono::milliseconds(0)},
                        [&](const std::string& body) { sent.push_back(Json::parse(body)); });
  auto send = [&](const Json& message) { server.receive(frameMessage(message.dump()), Clock::now()); };
  // The path needn't exist; the whole text arrives in didOpen.
  const std::string uri = "file:///nonexistent/Document.swift";
  send({{"jsonrpc", "2.0"},
        {"id", 0},
        {"method", "initialize"},
        {"params", {{"capabilities", Json::object()}}}});
  send({{"jsonrpc", "2.0"},
        {"method", "textDocument/didOpen"},
        {"params",
         {{"textDocument", {{"uri", uri}, {"languageId", "swift"}, {"version", 1}, {"text", text}}}}}});
  // Runs the work due after opening so it isn't counted in the first measured edit.
  server.runDueWork(Clock::now());

  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  std::vector<double> formatting, diagnostics;
  std::size_t edits = 0, findings = 0;
  for (int i = 0; i < kEdits; ++i) {
    // A space at the start of a line spread through the document: the text stays valid Swift.
    Json position{{"line", lines * static_cast<std::size_t>(i) / kEdits}, {"character", 0}};
    send({{"jsonrpc", "2.0"},
          {"method", "textDocument/didChange"},
          {"params",
           {{"textDocument", {{"uri", uri}, {"version", i + 2}}},
            {"contentChanges",
             Json::array({{{"range", {{"start", position}, {"end", position}}}, {"text", " "}}})}}}});
    // Cleared so sent holds only what this step publishes. Its last message is read as the
    // diagnostics notification, and findings is 0 when nothing was published.
    sent.clear();
    auto start = Clock::now();
    server.runDueWork(start);
    diagnostics.push_back(millisecondsSince(start));
    findings = sent.empty() ? 0 : sent.back()["params"]["diagnostics"].size();

    sent.clear();
    start = Clock::now();
    send({{"jsonrpc", "2.0"},
          {"id", i + 1},
          {"method", "textDocument/formatting"},
          {"params",
           {{"textDocument", {{"uri", uri}}}, {"options", {{"tabSize", 2}, {"insertSpaces", true}}}}}});
    // The reply must already be in sent when receive returns. A missing reply, or one without a
    // result, ends the run with status 1.
    formatting.push_back(millisecondsSince(start));
    if (sent.empty() || !sent.back().contains("result")) {
      std::cerr << "formatting failed: " << (sent.empty() ? Json() : sent.back()).dump() << "\n";
      return 1;
    }
    // result holds the text edits; only the count from the last answer is printed.
    edits = sent.back()["result"].size();
  }
  std::cout << "document: " << text.size() << " bytes, " << lines << " lines; last answer: " << edits
            << " edits, " << findings << " diagnostics\n"
            << "formatting answer: p50 " << percentile(formatting, 0.5) << " ms, p95 "
            << percentile(formatting, 0.95) << " ms\n"
            << "diagnostics:       p50 " << percentile(diagnostics, 0.5) << " ms, p95 "
            << percentile(diagnostics, 0.95) << " ms\n";
  return 0;
}
