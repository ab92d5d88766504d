#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "cli/lsp/JsonRpc.h"
#include "cli/lsp/TextPositions.h"

namespace tresslo::cli::lsp {

// An open document as the client last described it.
struct Document {
  std::string uri;
  std::optional<std::filesystem::path> path;  // for `file:` URIs
  std::int64_t version = 0;
  LineIndexedText text;
};

// The protocol's range object for the bytes [lower, upper) of `text`.
Json protocolRange(const LineIndexedText& text, std::size_t lower, std::size_t upper,
                   PositionEncoding encoding);
// The bytes a protocol range object covers in `text`; throws RpcError for a malformed range.
std::pair<std::size_t, std::size_t> byteRange(const LineIndexedText& text, const Json& range,
                                              PositionEncoding encoding);

// The open documents by URI.
class DocumentStore {
 public:
  Document& open(const std::string& uri, std::int64_t version, std::string text);
  // Applies `contentChanges` in order: ranged changes replace their range, others the whole text. Throws
  // RpcError for an unknown document or a malformed change, leaving the document as it was.
  Document& change(const std::string& uri, std::int64_t version, const Json& contentChanges,
                   PositionEncoding encoding);
  void close(const std::string& uri);

  // Throws RpcError (requestFailed) naming the URI when it is not open.
  Document& find(const std::string& uri);
  const std::map<std::string, Document>& documents() const { return documents_; }

 private:
  std::map<std::string, Document> documents_;
};

}  // namespace tresslo::cli::lsp
