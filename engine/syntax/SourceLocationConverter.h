#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tresslo::syntax {

class Tree;

struct SourceLocation {
  std::uint32_t line = 1;    // 1-based
  std::uint32_t column = 1;  // 1-based, in UTF-8 bytes
  std::uint32_t offset = 0;
  std::string_view fileName;
};

// Maps UTF-8 offsets of a source text to lines and columns. Lines end at
// "\n", "\r\n" or a lone "\r".
class SourceLocationConverter {
 public:
  SourceLocationConverter(std::string fileName, std::string_view source);
  SourceLocationConverter(std::string fileName, const Tree& tree);

  // Offsets past the end are clamped to the end of the text.
  SourceLocation location(std::uint32_t offset) const;
  std::string_view fileName() const { return fileName_; }

 private:
  std::string fileName_;
  std::uint32_t length_ = 0;
  std::vector<std::uint32_t> lineStarts_;
};

}  // namespace tresslo::syntax
