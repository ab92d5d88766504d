#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace tresslo::cli::lsp {

using Json = nlohmann::json;

// The error codes of JSON-RPC and of the protocol's lifecycle.
enum class ErrorCode : int {
  parseError = -32700,
  invalidRequest = -32600,
  methodNotFound = -32601,
  invalidParams = -32602,
  internalError = -32603,
  serverNotInitialized = -32002,
  requestCancelled = -32800,
  requestFailed = -32803,
};

// A failure a handler answers with instead of a result.
class RpcError : public std::runtime_error {
 public:
  RpcError(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
  ErrorCode code() const { return code_; }

 private:
  ErrorCode code_;
};

// Reads a member of a parameter object; a missing member or one of the wrong type is an invalidParams error
// that names it.
const Json& member(const Json& object, const char* name);
std::string stringMember(const Json& object, const char* name);
std::size_t unsignedMember(const Json& object, const char* name);

// Decodes JSON-RPC 2.0 messages, routes them to handlers by method, and writes the responses. Requests whose
// `$/cancelRequest` arrives in the same batch are answered as cancelled without running.
class Dispatcher {
 public:
  using RequestHandler = std::function<Json(const Json& params)>;
  using NotificationHandler = std::function<void(const Json& params)>;

  explicit Dispatcher(std::function<void(const std::string& body)> send) : send_(std::move(send)) {}

  void onRequest(std::string method, RequestHandler handler) {
    requests_[std::move(method)] = std::move(handler);
  }
  void onNotification(std::string method, NotificationHandler handler) {
    notifications_[std::move(method)] = std::move(handler);
  }

  // Handles message bodies in order.
  void dispatch(const std::vector<std::string>& bodies);
  // Answers a message that could not be read at all (id null).
  void sendError(ErrorCode code, const std::string& message, const Json& id = nullptr);
  void sendNotification(const std::string& method, Json params);
  // Sends a request to the client; its answer is not awaited.
  void sendRequest(const std::string& method, Json params);

 private:
  void handle(const Json& message, const std::vector<Json>& cancelled);
  void answerRequest(const Json& id, const std::string& method, const Json& params);
  void send(const Json& message);

  std::function<void(const std::string&)> send_;
  std::map<std::string, RequestHandler, std::less<>> requests_;
  std::map<std::string, NotificationHandler, std::less<>> notifications_;
  int nextRequestId_ = 1;
};

}  // namespace tresslo::cli::lsp
