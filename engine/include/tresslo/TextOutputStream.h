#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace tresslo {

// Where the formatter writes its result. A successful call writes the whole text in one `take`; a failed call
// writes nothing.
class TextOutputStream {
 public:
  virtual ~TextOutputStream() = default;
  virtual void write(std::string_view text) = 0;
  // Writes a text the caller no longer needs; a stream that keeps text may keep this string itself.
  virtual void take(std::string text) { write(text); }
};

// Appends to a string.
class StringOutputStream : public TextOutputStream {
 public:
  void write(std::string_view text) override { text_.append(text); }
  void take(std::string text) override {
    if (text_.empty()) {
      text_ = std::move(text);
    } else {
      text_.append(text);
    }
  }
  const std::string& text() const& { return text_; }
  std::string text() && { return std::move(text_); }

 private:
  std::string text_;
};

// Forwards to a standard stream.
class OstreamOutputStream : public TextOutputStream {
 public:
  explicit OstreamOutputStream(std::ostream& stream) : stream_(stream) {}
  void write(std::string_view text) override { stream_.write(text.data(), static_cast<std::streamsize>(text.size())); }

 private:
  std::ostream& stream_;
};

}  // namespace tresslo
