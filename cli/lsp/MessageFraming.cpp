/*
 * Splits the client's byte stream into Content-Length framed message bodies and frames outgoing
 * bodies the same way. FrameReader keeps unread bytes in buffer_, the length of a body whose
 * header is already consumed in bodySize_, and the bytes of a refused body still to discard in
 * skipRemaining_. append feeds it, and next is called until it returns nothing. Malformed or
 * oversized input yields an error frame, and the reader resynchronises on the next header instead
 * of stopping.
 */
#include "cli/lsp/MessageFraming.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tresslo::cli::lsp {

namespace {

// Headers are a few short lines; anything longer without the blank line is not a header.
constexpr std::size_t kMaximumHeaderSize = 4096;
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The Content-Length of a header block, or nothing when it is missing or not a number.
std::optional<std::size_t> contentLength(std::string_view header) {
  std::optional<std::size_t> length;
  // Every header line is scanned; the last valid Content-Length wins, and an unparsable one fails
  // the whole block at once.
  while (!header.empty()) {
    auto lineEnd = header.find("\r\n");
    std::string_view line = header.substr(0, lineEnd);
    header.remove_prefix(lineEnd == std::string_view::npos ? header.size() : lineEnd + 2);
    auto colon = line.find(':');
    if (colon == std::string_view::npos ||
        !equalsIgnoringCase(trimmed(line.substr(0, colon)), "Content-Length"))
      continue;
    std::string_view value = trimmed(line.substr(colon + 1));
    std::size_t parsed = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // from_chars into an unsigned type rejects a sign, so both "-5" and "12abc" make the header
    // invalid.
    if (error != std::errc() || end != value.data() + value.size() || value.empty()) return std::nullopt;
    length = parsed;
  }
  return length;
}

}  // namespace

void FrameReader::append(std::string_view bytes) {
  // Bytes of a refused body are dropped as they arrive instead of being buffered.
  std::size_t skipped = std::min(skipRemaining_, bytes.size());
  skipRemaining_ -= skipped;
  buffer_.append(bytes.substr(skipped));
}

std::optional<Frame> FrameReader::next() {
  // A set bodySize_ means an earlier call consumed the header and only the body is still awaited.
  if (!bodySize_) {
    auto end = buffer_.find(kHeaderEnd);
    if (end == std::string::npos) {
      if (buffer_.size() <= kMaximumHeaderSize) return std::nullopt;
      buffer_.clear();
      return Frame{Frame::Kind::error, "message header longer than " + std::to_string(kMaximumHeaderSize) +
                                           " bytes without an empty line; dropped"};
    }
    auto length = contentLength(std::string_view(buffer_).substr(0, end));
    buffer_.erase(0, end + kHeaderEnd.size());
    if (!length) return Frame{Frame::Kind::error, "message header without a valid Content-Length; dropped"};
    if (*length > maximumBodySize_) {
      std::size_t skipped = std::min(*length, buffer_.size());
      buffer_.erase(0, skipped);
      // Example: with a 64 MiB limit, a 100 MiB body of which 1 MiB is already buffered leaves 99
      // MiB for append to discard.
      skipRemaining_ = *length - skipped;
      return Frame{Frame::Kind::error, "message of " + std::to_string(*length) +
                                           " bytes refused: the limit is " +
                                           std::to_string(maximumBodySize_) + " bytes"};
    }
    bodySize_ = length;
  }
  if (buffer_.size() < *bodySize_) return std::nullopt;
  Frame frame{Frame::Kind::message, buffer_.substr(0, *bodySize_)};
  buffer_.erase(0, *bodySize_);
  bodySize_.reset();
  return frame;
}

std::string frameMessage(std::string_view body) {
  // Content-Length counts the bytes of the body, not its characters.
  std::string bytes = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  bytes.append(body);
  return bytes;
}

}  // namespace tresslo::cli::lsp
