#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tresslo::cli::lsp {

// One unit read from the byte stream: a message body, or why a message could not be read.
struct Frame {
  enum class Kind { message, error };
  Kind kind;
  std::string text;
};

// Splits the protocol's byte stream into message bodies: header lines ending in "\r\n", an empty line, then
// `Content-Length` bytes of body. Memory stays bounded: a body above the limit is refused and its bytes
// skipped as they arrive, and a header that never ends is dropped.
class FrameReader {
 public:
  explicit FrameReader(std::size_t maximumBodySize) : maximumBodySize_(maximumBodySize) {}

  void append(std::string_view bytes);
  // The next complete message or error; nothing while the input is incomplete. After an error, reading
  // resumes with the next header.
  std::optional<Frame> next();

 private:
  std::size_t maximumBodySize_;
  std::string buffer_;
  std::optional<std::size_t> bodySize_;  // set once the current message's header is read
  std::size_t skipRemaining_ = 0;
};

// The bytes that carry `body` as one message.
std::string frameMessage(std::string_view body);

}  // namespace tresslo::cli::lsp
