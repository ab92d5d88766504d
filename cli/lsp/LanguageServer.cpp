/*
 * Implements the language server's lifecycle and document handling on top of Dispatcher,
 * DocumentStore and the formatter. Bytes given to receive go through FrameReader into Dispatcher,
 * whose registered handlers update state_, the open documents and the pendingDiagnostics_
 * schedule. Diagnostics are published only from runDueWork, which the caller invokes once
 * nextDeadline passes. state_ enforces the lifecycle order: initialize moves starting to running,
 * shutdown moves running to shuttingDown, and whileRunning guards every other handler. Formatting
 * requests run the formatter with the configuration found for the document's path and answer with
 * minimal text edits.
 */
#include "cli/lsp/LanguageServer.h"

#include <algorithm>
#include <vector>

#include "cli/lsp/Diagnostics.h"
#include "cli/lsp/TextEdits.h"
#include "tresslo/TressloError.h"
#include "tresslo/TressloFormatter.h"
#include "tresslo/Version.h"

namespace tresslo::cli::lsp {

namespace {

// Only incremental sync is announced, which DocumentStore::change supports through ranged changes.
enum TextDocumentSyncKind { incremental = 2 };

std::string documentUri(const Json& params) { return stringMember(member(params, "textDocument"), "uri"); }

}  // namespace

LanguageServer::LanguageServer(ServerOptions options, std::function<void(const std::string&)> send)
    : options_(options), reader_(options.maximumMessageSize), dispatcher_(std::move(send)) {
  registerHandlers();
}

void LanguageServer::registerHandlers() {
  dispatcher_.onRequest("initialize", [this](const Json& params) {
    if (state_ != State::starting)
      throw RpcError(ErrorCode::invalidRequest, "initialize was already received");
    return initialize(params);
  });
  // exit is registered without whileRunning so it is honoured in every state; its exit code is 0
  // only if shutdown came first.
  dispatcher_.onNotification("exit", [this](const Json&) { exitCode_ = exitCodeAtEndOfInput(); });
  dispatcher_.onNotification("initialized", whileRunning(&LanguageServer::initialized));
  dispatcher_.onRequest("shutdown", whileRunning(&LanguageServer::shutdown));
  dispatcher_.onNotification("textDocument/didOpen", whileRunning(&LanguageServer::didOpen));
  dispatcher_.onNotification("textDocument/didChange", whileRunning(&LanguageServer::didChange));
  dispatcher_.onNotification("textDocument/didSave", whileRunning(&LanguageServer::didSave));
  dispatcher_.onNotification("textDocument/didClose", whileRunning(&LanguageServer::didClose));
  dispatcher_.onNotification("workspace/didChangeWatchedFiles",
                             whileRunning(&LanguageServer::didChangeWatchedFiles));
  dispatcher_.onRequest("textDocument/formatting", whileRunning(&LanguageServer::formatting));
  dispatcher_.onRequest("textDocument/rangeFormatting", whileRunning(&LanguageServer::rangeFormatting));
}

Dispatcher::RequestHandler LanguageServer::whileRunning(Json (LanguageServer::*handler)(const Json&)) {
  return [this, handler](const Json& params) {
    if (state_ == State::starting)
      throw RpcError(ErrorCode::serverNotInitialized, "the server is not initialized");
    if (state_ == State::shuttingDown)
      throw RpcError(ErrorCode::invalidRequest, "the server is shutting down");
    return (this->*handler)(params);
  };
}

Dispatcher::NotificationHandler LanguageServer::whileRunning(void (LanguageServer::*handler)(const Json&)) {
  return [this, handler](const Json& params) {
    // Notifications outside the running state are dropped silently, since there is no reply that
    // could carry an error.
    if (state_ == State::running) (this->*handler)(params);
  };
}

void LanguageServer::receive(std::string_view bytes, Clock::time_point now) {
  now_ = now;
  reader_.append(bytes);
  std::vector<std::string> bodies;
  // next yields frames until the buffered bytes hold no complete one; an incomplete message stays
  // in reader_ for the next receive.
  while (auto frame = reader_.next()) {
    if (frame->kind == Frame::Kind::message) {
      bodies.push_back(std::move(frame->text));
      continue;
    }
    // Bodies read before a framing error are dispatched first, so replies go out in the order the
    // client sent things. The error itself carries a null id because no message could be read.
    dispatcher_.dispatch(bodies);
    bodies.clear();
    dispatcher_.sendError(ErrorCode::invalidRequest, frame->text);
  }
  // Dispatches the messages after the last error, or all of them if there was none; an empty batch
  // does nothing.
  dispatcher_.dispatch(bodies);
}

std::optional<LanguageServer::Clock::time_point> LanguageServer::nextDeadline() const {
  if (pendingDiagnostics_.empty()) return std::nullopt;
  // The earliest scheduled time over all documents. A time already in the past is returned
  // unchanged.
  return std::min_element(pendingDiagnostics_.begin(), pendingDiagnostics_.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->second;
}

void LanguageServer::runDueWork(Clock::time_point now) {
  // Erasing while iterating uses the iterator that erase returns; entries not yet due stay for a
  // later call.
  for (auto it = pendingDiagnostics_.begin(); it != pendingDiagnostics_.end();) {
    if (it->second > now) {
      ++it;
      continue;
    }
    // A document closed since scheduling has nothing left to report.
    if (auto document = documents_.documents().find(it->first); document != documents_.documents().end())
      publishDiagnostics(document->second);
    it = pendingDiagnostics_.erase(it);
  }
}

Json LanguageServer::initialize(const Json& params) {
  const Json capabilities = params.value("capabilities", Json::object());
  const Json offered =
      capabilities.value("general", Json::object()).value("positionEncodings", Json::array());
  // UTF-8 is used only when the client lists it, and UTF-16 otherwise. The choice is echoed in the
  // capabilities below.
  encoding_ = std::find(offered.begin(), offered.end(), "utf-8") != offered.end() ? PositionEncoding::utf8
                                                                                  : PositionEncoding::utf16;
  // initialized registers the .tresslo watcher only when the client supports dynamic registration
  // of didChangeWatchedFiles.
  watchesConfigurationFiles_ = capabilities.value("workspace", Json::object())
                                   .value("didChangeWatchedFiles", Json::object())
                                   .value("dynamicRegistration", false);
  // state_ switches before the result is returned, so later messages in the same batch already
  // pass whileRunning.
  state_ = State::running;
  return {{"capabilities",
           {{"positionEncoding", encoding_ == PositionEncoding::utf8 ? "utf-8" : "utf-16"},
            {"textDocumentSync",
             {{"openClose", true}, {"change", incremental}, {"save", {{"includeText", false}}}}},
            {"documentFormattingProvider", true},
            {"documentRangeFormattingProvider", true}}},
          {"serverInfo", {{"name", "tresslo"}, {"version", std::string(version())}}}};
}

void LanguageServer::initialized(const Json&) {
  if (!watchesConfigurationFiles_) return;
  Json watcher{{"globPattern", "**/.tresslo"}};
  dispatcher_.sendRequest(
      "client/registerCapability",
      {{"registrations", Json::array({{{"id", "tresslo-configuration-files"},
                                       {"method", "workspace/didChangeWatchedFiles"},
                                       {"registerOptions", {{"watchers", {watcher}}}}}})}});
}

Json LanguageServer::shutdown(const Json&) {
  state_ = State::shuttingDown;
  shutdownRequested_ = true;
  // Nothing can be scheduled again afterwards, because the notifications that schedule diagnostics
  // are dropped outside the running state.
  pendingDiagnostics_.clear();
  return nullptr;
}

void LanguageServer::didOpen(const Json& params) {
  const Json& item = member(params, "textDocument");
  const Json& version = member(item, "version");
  // A non-integer version is rejected with a named error before the document store is touched.
  if (!version.is_number_integer()) throw RpcError(ErrorCode::invalidParams, "'version' must be an integer");
  const Document& document = documents_.open(stringMember(item, "uri"), version, stringMember(item, "text"));
  // Opening publishes diagnostics without delay; only edits wait for lintDelay.
  scheduleDiagnostics(document.uri, now_);
}

void LanguageServer::didChange(const Json& params) {
  const Json& identifier = member(params, "textDocument");
  const Json& version = member(identifier, "version");
  if (!version.is_number_integer()) throw RpcError(ErrorCode::invalidParams, "'version' must be an integer");
  const Document& document = documents_.change(stringMember(identifier, "uri"), version,
                                               member(params, "contentChanges"), encoding_);
  // Rescheduling overwrites the URI's earlier time. With a 150 ms delay, edits at 0, 100 and 200
  // ms lint once, at 350 ms.
  scheduleDiagnostics(document.uri, now_ + options_.lintDelay);
}

void LanguageServer::didSave(const Json& params) {
  // find throws for a URI that is not open, and the dispatcher logs that because didSave is a
  // notification.
  scheduleDiagnostics(documents_.find(documentUri(params)).uri, now_);
}

void LanguageServer::didClose(const Json& params) {
  const std::string uri = documentUri(params);
  documents_.close(uri);
  // Dropping the schedule keeps runDueWork from publishing for a closed document, and the empty
  // list sent below clears what the client still shows.
  pendingDiagnostics_.erase(uri);
  dispatcher_.sendNotification("textDocument/publishDiagnostics",
                               {{"uri", uri}, {"diagnostics", Json::array()}});
}

void LanguageServer::didChangeWatchedFiles(const Json&) {
  // A `.tresslo` changed: every open document may now read differently. The cache notices the change itself.
  for (const auto& [uri, document] : documents_.documents()) scheduleDiagnostics(uri, now_);
}

Json LanguageServer::formatting(const Json& params) {
  return formattingEdits(documents_.find(documentUri(params)), Selection::infinite());
}

Json LanguageServer::rangeFormatting(const Json& params) {
  const Document& document = documents_.find(documentUri(params));
  // The range is read in the encoding chosen in initialize; an end before the start is an
  // invalidParams error.
  auto [lower, upper] = byteRange(document.text, member(params, "range"), encoding_);
  return formattingEdits(document, Selection::fromOffsetRanges({{lower, upper}}));
}

Json LanguageServer::formattingEdits(const Document& document, const Selection& selection) {
  // Keeps only the first syntax diagnostic, with its line and column, so the failure message
  // points at where parsing first went wrong.
  std::optional<std::string> firstSyntaxError;
  StringOutputStream output;
  try {
    TressloFormatter formatter(configurations_.forDocument(document.path));
    formatter.format(
        document.text.text(), output, document.path, selection, {}, [&](const ParsingDiagnostic& diagnostic) {
          if (!firstSyntaxError)
            firstSyntaxError = std::to_string(diagnostic.location.line) + ":" +
                               std::to_string(diagnostic.location.column) + ": " + diagnostic.message;
        });
  } catch (const TressloError& failure) {
    // The recorded syntax error replaces the formatter's own message only when one was reported.
    if (failure.kind() == TressloError::Kind::fileContainsInvalidSyntax && firstSyntaxError)
      throw RpcError(ErrorCode::requestFailed, "not formatted: " + *firstSyntaxError);
    throw RpcError(ErrorCode::requestFailed, failure.what());
  } catch (const UnusableConfiguration& failure) {
    throw RpcError(ErrorCode::requestFailed, failure.what());
  }
  Json edits = Json::array();
  // Edits are computed on the bytes of the old and new text, then converted to positions against
  // the unchanged document text.
  for (const auto& edit : minimalTextEdits(document.text.text(), output.text()))
    edits.push_back({{"range", protocolRange(document.text, edit.range.lower, edit.range.upper, encoding_)},
                     {"newText", edit.replacement}});
  return edits;
}

void LanguageServer::scheduleDiagnostics(const std::string& uri, Clock::time_point when) {
  pendingDiagnostics_[uri] = when;
}

void LanguageServer::publishDiagnostics(const Document& document) {
  // The document's current version is sent so the diagnostics are tied to the text they were
  // computed on.
  dispatcher_.sendNotification("textDocument/publishDiagnostics",
                               {{"uri", document.uri},
                                {"version", document.version},
                                {"diagnostics", diagnosticsOf(document, configurations_, encoding_)}});
}

}  // namespace tresslo::cli::lsp
