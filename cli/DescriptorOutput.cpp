/*
 * Characters collect in a 64 KiB put area and reach the descriptor through drain, which runs on
 * overflow, on sync and on destruction. Once a write fails, error_ is set, and every later write
 * reports failure without calling write again.
 */
#include "cli/DescriptorOutput.h"

#include <unistd.h>

#include <cerrno>

namespace tresslo::cli {

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutput::~DescriptorOutput() { drain(); }

bool DescriptorOutput::writeAll(const char* data, std::size_t size) {
  if (error_ != 0) return false;
  while (size > 0) {
    ssize_t written = ::write(descriptor_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool DescriptorOutput::drain() {
  bool written = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // The put area is reset even after a failure, so unwritten bytes are dropped.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type character) {
  if (!drain()) return traits_type::eof();
  // overflow(eof) only flushes, and it returns a non-eof value to report success.
  if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
  *pptr() = traits_type::to_char_type(character);
  pbump(1);
  return character;
}

int DescriptorOutput::sync() { return drain() ? 0 : -1; }

std::streamsize DescriptorOutput::xsputn(const char* data, std::streamsize size) {
  // Large pieces (a whole formatted file) skip the copy into the buffer.
  if (size >= static_cast<std::streamsize>(buffer_.size())) {
    if (!drain() || !writeAll(data, static_cast<std::size_t>(size))) return 0;
    return size;
  }
  return std::streambuf::xsputn(data, size);
}

}  // namespace tresslo::cli
