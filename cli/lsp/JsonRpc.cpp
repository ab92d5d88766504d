/*
 * Reads typed members from parameter objects and runs the JSON-RPC side of the server. Dispatcher
 * parses a batch of message bodies and routes each one by method to the handlers in requests_ or
 * notifications_. Every answer is written through the send_ callback as one serialized JSON body.
 * Handler exceptions become error responses for requests and window/logMessage notifications for
 * notifications. dispatch must see a whole batch at once, because cancellations are collected from
 * all of its bodies before any request runs.
 */
#include "cli/lsp/JsonRpc.h"

#include <algorithm>

namespace tresslo::cli::lsp {

const Json& member(const Json& object, const char* name) {
  if (!object.is_object() || !object.contains(name))
    throw RpcError(ErrorCode::invalidParams, std::string("missing parameter '") + name + "'");
  return object[name];
}

std::string stringMember(const Json& object, const char* name) {
  const Json& value = member(object, name);
  if (!value.is_string())
    throw RpcError(ErrorCode::invalidParams, std::string("'") + name + "' must be a string");
  return value.get<std::string>();
}

std::size_t unsignedMember(const Json& object, const char* name) {
  const Json& value = member(object, name);
  // is_number_unsigned is false for negative numbers and floats, so -1 and 2.5 are rejected here
  // instead of being converted by get.
  if (!value.is_number_unsigned())
    throw RpcError(ErrorCode::invalidParams, std::string("'") + name + "' must be a non-negative integer");
  return value.get<std::size_t>();
}

namespace {

bool isRequestId(const Json& id) { return id.is_string() || id.is_number_integer(); }

}  // namespace

void Dispatcher::dispatch(const std::vector<std::string>& bodies) {
  std::vector<Json> messages;
  std::vector<Json> cancelled;
  // The first pass only parses and gathers the ids of $/cancelRequest notifications. A cancel that
  // arrives after its request in the same batch therefore still stops that request.
  for (const auto& body : bodies) {
    Json message = Json::parse(body, nullptr, false);
    if (message.is_discarded()) {
      sendError(ErrorCode::parseError, "message is not valid JSON");
      continue;
    }
    if (message.is_object() && message.value("method", Json()) == "$/cancelRequest" &&
        message.contains("params") && message["params"].is_object() && message["params"].contains("id"))
      cancelled.push_back(message["params"]["id"]);
    messages.push_back(std::move(message));
  }
  for (const auto& message : messages) handle(message, cancelled);
}

void Dispatcher::handle(const Json& message, const std::vector<Json>& cancelled) {
  // Taken before validation so that error replies can echo a usable id; a malformed or missing id
  // becomes null.
  const Json id =
      message.is_object() && message.contains("id") && isRequestId(message["id"]) ? message["id"] : Json();
  if (!message.is_object() || message.value("jsonrpc", Json()) != "2.0") {
    sendError(ErrorCode::invalidRequest, "not a JSON-RPC 2.0 message", id);
    return;
  }
  if (!message.contains("method")) {
    // A response to one of our requests; nothing waits for it.
    if (message.contains("result") || message.contains("error")) return;
    sendError(ErrorCode::invalidRequest, "message has neither a method nor a result", id);
    return;
  }
  if (!message["method"].is_string()) {
    sendError(ErrorCode::invalidRequest, "'method' must be a string", id);
    return;
  }
  const std::string method = message["method"];
  const Json params = message.value("params", Json::object());
  if (message.contains("id")) {
    if (!isRequestId(message["id"])) {
      sendError(ErrorCode::invalidRequest, "'id' must be a string or an integer");
      return;
    }
    // Ids compare as JSON values, so a cancel for the string "1" does not cancel the request whose
    // id is the integer 1.
    if (std::find(cancelled.begin(), cancelled.end(), id) != cancelled.end()) {
      sendError(ErrorCode::requestCancelled, "request cancelled", id);
      return;
    }
    answerRequest(id, method, params);
    return;
  }
  auto handler = notifications_.find(method);
  // Unknown notifications, `$/` ones included, may be ignored; there is nobody to answer.
  if (handler == notifications_.end()) return;
  try {
    handler->second(params);
  } catch (const std::exception& error) {
    // A notification has no answer; its failure goes to the client's log instead.
    sendNotification("window/logMessage", {{"type", 1}, {"message", method + ": " + error.what()}});
  }
}

void Dispatcher::answerRequest(const Json& id, const std::string& method, const Json& params) {
  auto handler = requests_.find(method);
  if (handler == requests_.end()) {
    sendError(ErrorCode::methodNotFound, "unknown method '" + method + "'", id);
    return;
  }
  try {
    Json result = handler->second(params);
    send(Json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
  } catch (const RpcError& error) {
    sendError(error.code(), error.what(), id);
  } catch (const Json::exception& error) {
    sendError(ErrorCode::invalidParams, error.what(), id);
  } catch (const std::exception& error) {
    sendError(ErrorCode::internalError, error.what(), id);
  }
}

void Dispatcher::sendError(ErrorCode code, const std::string& message, const Json& id) {
  Json error{{"code", static_cast<int>(code)}, {"message", message}};
  send(Json{{"jsonrpc", "2.0"}, {"id", id}, {"error", std::move(error)}});
}

void Dispatcher::sendNotification(const std::string& method, Json params) {
  send(Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

void Dispatcher::sendRequest(const std::string& method, Json params) {
  // Ids count up from 1 for each Dispatcher; no incoming answer is ever matched against them.
  send(Json{{"jsonrpc", "2.0"}, {"id", nextRequestId_++}, {"method", method}, {"params", std::move(params)}});
}

void Dispatcher::send(const Json& message) {
  // Paths and messages may hold bytes that are not UTF-8; they must not make the answer unwritable.
  send_(message.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace tresslo::cli::lsp
