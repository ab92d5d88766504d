/*
 * Runs the built binary as a child process with lsp --lint-delay 0, writes a whole scripted
 * session to its standard input and then closes that input. It reads framed JSON messages from
 * standard output until end of file and records the exit status. The tests check the exit codes
 * for each combination of shutdown, exit and end of input, and that bad command-line arguments
 * give a usage error.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/lsp/JsonRpc.h"
#include "cli/lsp/MessageFraming.h"
#include "tests/cli/CliRunner.h"

extern char** environ;

namespace tresslo::cli::lsp {
namespace {

struct Session {
  int exitCode = -1;
  std::vector<Json> messages;
};

// Runs `tresslo lsp` with `input` as its whole standard input and reads what it writes until it ends.
Session runServer(const std::string& input) {
  int toServer[2], fromServer[2];
  if (::pipe(toServer) != 0 || ::pipe(fromServer) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toServer[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromServer[1], STDOUT_FILENO);
  // Every original pipe descriptor is closed in the child, leaving only the duplicates. Otherwise
  // the child's copy of toServer[1] would keep its input open, and it would never see end of
  // input.
  for (int fd : {toServer[0], toServer[1], fromServer[0], fromServer[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  const char* argv[] = {TRESSLO_BINARY, "lsp", "--lint-delay", "0", nullptr};
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, TRESSLO_BINARY, &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(toServer[0]);
  ::close(fromServer[1]);
  if (spawned != 0) throw std::runtime_error("cannot start " TRESSLO_BINARY);
  // The inputs here are far below a pipe's capacity, so writing all before reading cannot block.
  EXPECT_EQ(::write(toServer[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  ::close(toServer[1]);

  Session session;
  // A limit of 1 GiB, far beyond anything the server writes here.
  FrameReader reader(std::size_t{1} << 30);
  char buffer[4096];
  // One read may carry several frames or part of one, so every complete frame is drained after
  // each chunk.
  for (ssize_t count; (count = ::read(fromServer[0], buffer, sizeof buffer)) > 0;) {
    reader.append(std::string_view(buffer, static_cast<std::size_t>(count)));
    while (auto frame = reader.next()) session.messages.push_back(Json::parse(frame->text));
  }
  ::close(fromServer[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // -1 if the child was ended by a signal rather than by exiting.
  session.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return session;
}

std::string message(const Json& json) { return frameMessage(json.dump()); }
std::string request(int id, const std::string& method, Json params) {
  return message({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
}
std::string notification(const std::string& method, Json params) {
  return message({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

TEST(LspProcess, ServesASessionAndExitsAsTheProtocolSays) {
  const std::string uri = "file:///nonexistent/A.swift";
  const std::string opening =
      request(1, "initialize", {{"capabilities", Json::object()}}) +
      notification("initialized", Json::object()) +
      notification("textDocument/didOpen",
                   {{"textDocument",
                     {{"uri", uri}, {"languageId", "swift"}, {"version", 1}, {"text", "let a=1\n"}}}}) +
      request(2, "textDocument/formatting", {{"textDocument", {{"uri", uri}}}});

  Session clean = runServer(opening + request(3, "shutdown", nullptr) + notification("exit", nullptr));
  EXPECT_EQ(clean.exitCode, 0);
  ASSERT_EQ(clean.messages.size(), 3u);
  // The formatting answer's first edit turns "=" into " = ".
  EXPECT_EQ(clean.messages[1]["result"][0]["newText"], " = ");
  EXPECT_EQ(clean.messages[2]["id"], 3);

  // Exit without shutdown yields 1, input that ends without exit also yields 1, and shutdown
  // followed by end of input yields 0.
  EXPECT_EQ(runServer(opening + notification("exit", nullptr)).exitCode, 1);
  EXPECT_EQ(runServer(opening).exitCode, 1);  // input ends without exit
  EXPECT_EQ(runServer(opening + request(3, "shutdown", nullptr)).exitCode, 0);
}

TEST(LspProcess, RefusesUnknownOptionsAndBadDelays) {
  // The cases are an unknown option, a missing delay value, a negative delay and a positional
  // argument. The usage text must name the delay option, and arguments.back() identifies the
  // failing case.
  for (const Arguments& arguments :
       {Arguments{"lsp", "--bogus"}, Arguments{"lsp", "--lint-delay"}, Arguments{"lsp", "--lint-delay", "-5"},
        Arguments{"lsp", "file.swift"}}) {
    auto result = runCli(arguments);
    EXPECT_EQ(result.exitCode, usageError) << arguments.back();
    EXPECT_NE(result.err.find("--lint-delay <milliseconds>"), std::string::npos);
  }
}

}  // namespace
}  // namespace tresslo::cli::lsp
