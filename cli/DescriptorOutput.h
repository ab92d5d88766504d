#pragma once

#include <array>
#include <streambuf>

namespace tresslo::cli {

// A stream buffer over a file descriptor that remembers why a write failed, so that a full disk or a closed
// pipe on standard output becomes a message instead of a silently truncated result.
class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int descriptor);
  ~DescriptorOutput() override;

  // The errno of the first failed write, or 0.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type character) override;
  int sync() override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;

 private:
  bool drain();
  bool writeAll(const char* data, std::size_t size);

  int descriptor_;
  int error_ = 0;
  // Left uninitialised: zeroing 64 KiB would cost a small file's run more than writing its output.
  std::array<char, 1 << 16> buffer_;
};

}  // namespace tresslo::cli
