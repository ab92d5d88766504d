// `tresslo lsp`: the language server on standard input and output, driven by one poll loop on the main
// thread.

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>

#include "cli/Commands.h"
#include "cli/lsp/LanguageServer.h"

namespace tresslo::cli {

namespace {

// Writes all of `bytes` to `fd`; false when the client has gone.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

int serve(const lsp::ServerOptions& options) {
  using Clock = lsp::LanguageServer::Clock;
  // A client that closes its end must end the server through a failed write, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  bool clientGone = false;
  lsp::LanguageServer server(options, [&](const std::string& body) {
    clientGone = clientGone || !writeAll(STDOUT_FILENO, lsp::frameMessage(body));
  });
  char buffer[65536];
  while (!server.exitCode()) {
    if (clientGone) return failure;
    int timeout = -1;
    if (auto deadline = server.nextDeadline()) {
      auto wait = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
      timeout = static_cast<int>(std::clamp<decltype(wait)>(wait, 0, 60'000));
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    int ready = ::poll(&input, 1, timeout);
    if (ready < 0 && errno != EINTR) return failure;
    if (ready > 0) {
      // Input first: diagnostics wait until the client is quiet, so a burst of edits costs one lint.
      ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return server.exitCodeAtEndOfInput();
      server.receive(std::string_view(buffer, static_cast<std::size_t>(count)), Clock::now());
      continue;
    }
    server.runDueWork(Clock::now());
  }
  return *server.exitCode();
}

}  // namespace

int runLsp(const Arguments& arguments, Streams streams) {
  lsp::ServerOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Clients such as VS Code's add --stdio to say which transport they expect; it is the only one.
    if (argument == "--stdio") continue;
    if (argument == "--lint-delay" && i + 1 < arguments.size()) {
      const std::string& value = arguments[++i];
      unsigned milliseconds = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), milliseconds);
      if (error == std::errc() && end == value.data() + value.size() && !value.empty()) {
        options.lintDelay = std::chrono::milliseconds(milliseconds);
        continue;
      }
    }
    streams.err << "error: lsp takes only --lint-delay <milliseconds> and --stdio, not '" << argument
                << "' (see 'tresslo --help')\n";
    return usageError;
  }
  return serve(options);
}

}  // namespace tresslo::cli
