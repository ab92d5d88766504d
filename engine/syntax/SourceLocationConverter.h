#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tresslo::syntax {

struct SourceLocation {
  std::string_view file;
  int line = 1;    // 1-based
  int column = 1;  // 1-based, in UTF-8 bytes
};

// Maps UTF-8 byte offsets of one source text to lines and columns. A line ends after "\n", "\r\n" or a lone "\r".
class SourceLocationConverter {
 public:
  SourceLocationConverter(std::string fileName, std::string_view source);

  const std::string& fileName() const { return fileName_; }
  // Offsets past the end clamp to the end of the text.
  SourceLocation location(std::size_t offset) const;

 private:
  std::string fileName_;
  std::vector<std::size_t> lineStarts_;
  std::size_t length_ = 0;
};

}  // namespace tresslo::syntax
