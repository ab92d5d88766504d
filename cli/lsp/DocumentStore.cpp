/*
 * Keeps the text of each open document keyed by URI and converts between protocol range objects
 * and byte offsets in that text. open replaces any earlier entry for the URI. change applies a
 * batch of edits to a copy and commits it only after every edit has succeeded. find is the lookup
 * that change and outside callers rely on. Ranges pass through LineIndexedText, which maps line
 * and character positions in the negotiated encoding to byte offsets and back.
 */
#include "cli/lsp/DocumentStore.h"

#include "cli/lsp/FileUri.h"

namespace tresslo::cli::lsp {

namespace {

Position positionMember(const Json& range, const char* name) {
  const Json& position = member(range, name);
  return {unsignedMember(position, "line"), unsignedMember(position, "character")};
}

}  // namespace

Json protocolRange(const LineIndexedText& text, std::size_t lower, std::size_t upper,
                   PositionEncoding encoding) {
  auto json = [](Position position) {
    return Json{{"line", position.line}, {"character", position.character}};
  };
  return {{"start", json(text.position(lower, encoding))}, {"end", json(text.position(upper, encoding))}};
}

std::pair<std::size_t, std::size_t> byteRange(const LineIndexedText& text, const Json& range,
                                              PositionEncoding encoding) {
  std::size_t lower = text.offset(positionMember(range, "start"), encoding);
  std::size_t upper = text.offset(positionMember(range, "end"), encoding);
  // Equal ends are allowed and give an empty range, as for a pure insertion.
  if (upper < lower) throw RpcError(ErrorCode::invalidParams, "range ends before it starts");
  return {lower, upper};
}

Document& DocumentStore::open(const std::string& uri, std::int64_t version, std::string text) {
  // operator[] creates the entry on the first open; opening the same URI again overwrites the
  // whole document, version included.
  Document& document = documents_[uri];
  document = {uri, pathOfFileUri(uri), version, LineIndexedText(std::move(text))};
  return document;
}

Document& DocumentStore::change(const std::string& uri, std::int64_t version, const Json& contentChanges,
                                PositionEncoding encoding) {
  Document& document = find(uri);
  if (!contentChanges.is_array())
    throw RpcError(ErrorCode::invalidParams, "'contentChanges' must be an array");
  // Edits go to a copy so that a throw midway leaves document.text untouched. Each later change's
  // range is read against the text as already changed by the earlier ones.
  LineIndexedText text = document.text;
  for (const Json& change : contentChanges) {
    std::string replacement = stringMember(change, "text");
    if (!change.contains("range")) {
      text = LineIndexedText(std::move(replacement));
      continue;
    }
    auto [lower, upper] = byteRange(text, change["range"], encoding);
    text.replace(lower, upper, replacement);
  }
  document.text = std::move(text);
  document.version = version;
  return document;
}

void DocumentStore::close(const std::string& uri) { documents_.erase(uri); }

Document& DocumentStore::find(const std::string& uri) {
  auto it = documents_.find(uri);
  if (it == documents_.end()) throw RpcError(ErrorCode::requestFailed, "document is not open: " + uri);
  return it->second;
}

}  // namespace tresslo::cli::lsp
