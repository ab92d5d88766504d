#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "cli/lsp/ConfigurationCache.h"
#include "cli/lsp/DocumentStore.h"
#include "cli/lsp/JsonRpc.h"
#include "cli/lsp/MessageFraming.h"
#include "tresslo/Selection.h"

namespace tresslo::cli::lsp {

struct ServerOptions {
  // How long after a document's last change its diagnostics are computed.
  std::chrono::milliseconds lintDelay{150};
  std::size_t maximumMessageSize = std::size_t{64} << 20;
};

// The language server's state and handlers, free of I/O: the caller feeds it the client's bytes and the time,
// sends what it hands to `send` (message bodies, to be framed), and calls `runDueWork` when `nextDeadline`
// passes. Everything runs on the caller's thread.
class LanguageServer {
 public:
  using Clock = std::chrono::steady_clock;

  LanguageServer(ServerOptions options, std::function<void(const std::string& body)> send);

  // Handles every complete message in the bytes read so far.
  void receive(std::string_view bytes, Clock::time_point now);
  // When diagnostics are next due, if any are pending.
  std::optional<Clock::time_point> nextDeadline() const;
  // Publishes the diagnostics of each document whose delay has passed.
  void runDueWork(Clock::time_point now);

  // Set once `exit` arrives: 0 after `shutdown`, 1 without it.
  std::optional<int> exitCode() const { return exitCode_; }
  // The exit code when the input ends without `exit`.
  int exitCodeAtEndOfInput() const { return shutdownRequested_ ? 0 : 1; }

 private:
  enum class State { starting, running, shuttingDown };

  void registerHandlers();
  // Wraps a handler with the lifecycle rules: requests before `initialize` or after `shutdown` fail,
  // notifications then are dropped.
  Dispatcher::RequestHandler whileRunning(Json (LanguageServer::*handler)(const Json&));
  Dispatcher::NotificationHandler whileRunning(void (LanguageServer::*handler)(const Json&));

  Json initialize(const Json& params);
  void initialized(const Json& params);
  Json shutdown(const Json& params);
  void didOpen(const Json& params);
  void didChange(const Json& params);
  void didSave(const Json& params);
  void didClose(const Json& params);
  void didChangeWatchedFiles(const Json& params);
  Json formatting(const Json& params);
  Json rangeFormatting(const Json& params);

  Json formattingEdits(const Document& document, const Selection& selection);
  void scheduleDiagnostics(const std::string& uri, Clock::time_point when);
  void publishDiagnostics(const Document& document);

  ServerOptions options_;
  FrameReader reader_;
  Dispatcher dispatcher_;
  DocumentStore documents_;
  ConfigurationCache configurations_;
  PositionEncoding encoding_ = PositionEncoding::utf16;
  State state_ = State::starting;
  bool shutdownRequested_ = false;
  bool watchesConfigurationFiles_ = false;
  std::optional<int> exitCode_;
  Clock::time_point now_;
  std::map<std::string, Clock::time_point> pendingDiagnostics_;  // by URI
};

}  // namespace tresslo::cli::lsp
