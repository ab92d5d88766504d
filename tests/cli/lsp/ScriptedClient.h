#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "cli/lsp/LanguageServer.h"

namespace tresslo::cli::lsp {

// A language client in a test: it drives the server in-process on a clock of its own, so that delays pass
// without waiting, and keeps every message the server sent.
class ScriptedClient {
 public:
  explicit ScriptedClient(ServerOptions options = {})
      : server_(options, [this](const std::string& body) { received_.push_back(Json::parse(body)); }) {}

  void sendBytes(std::string_view bytes) { server_.receive(bytes, now_); }
  void send(const Json& message) { sendBytes(frameMessage(message.dump())); }
  void notify(const std::string& method, Json params) {
    send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
  }
  // The server's answer to a new request.
  Json request(const std::string& method, Json params) {
    const int id = nextId_++;
    send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
    return answerTo(id);
  }
  Json answerTo(const Json& id) const {
    for (const auto& message : received_)
      if (message.contains("id") && message["id"] == id && !message.contains("method")) return message;
    ADD_FAILURE() << "no answer to request " << id;
    return {};
  }

  // Lets time pass and runs what the server has due.
  void wait(std::chrono::milliseconds duration) {
    now_ += duration;
    server_.runDueWork(now_);
  }

  Json initialize(Json capabilities = Json::object()) {
    Json answer = request("initialize", {{"processId", nullptr}, {"capabilities", std::move(capabilities)}});
    notify("initialized", Json::object());
    return answer;
  }
  void open(const std::string& uri, const std::string& text, int version = 1) {
    notify("textDocument/didOpen",
           {{"textDocument", {{"uri", uri}, {"languageId", "swift"}, {"version", version}, {"text", text}}}});
  }

  // The notifications with this method sent since the last call, oldest first.
  std::vector<Json> takeNotifications(const std::string& method) {
    std::vector<Json> taken;
    std::erase_if(received_, [&](const Json& message) {
      if (message.value("method", "") != method) return false;
      taken.push_back(message["params"]);
      return true;
    });
    return taken;
  }
  const std::vector<Json>& received() const { return received_; }
  LanguageServer& server() { return server_; }

 private:
  std::vector<Json> received_;
  LanguageServer server_;
  LanguageServer::Clock::time_point now_{};
  int nextId_ = 1;
};

}  // namespace tresslo::cli::lsp
