/*
 * Turns a file: URI into a local filesystem path. The scheme is matched case-insensitively, a
 * localhost authority is dropped, and the query and fragment are cut. Percent escapes are then
 * decoded and the result is lexically normalized.
 */
#include "cli/lsp/FileUri.h"

#include <cctype>

namespace tresslo::cli::lsp {

namespace {

// Returns the value of one hex digit in either case, or -1 for any other character, so callers can
// test validity and decode with one call.
int hexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
  return digit >= 'a' && digit <= 'f' ? digit - 'a' + 10 : -1;
}

}  // namespace

std::optional<std::filesystem::path> pathOfFileUri(std::string_view uri) {
  constexpr std::string_view scheme = "file://";
  if (uri.size() < scheme.size() ||
      !std::equal(scheme.begin(), scheme.end(), uri.begin(),
                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
    return std::nullopt;
  uri.remove_prefix(scheme.size());
  // Only local files: an empty authority or "localhost".
  if (uri.starts_with("localhost/")) uri.remove_prefix(std::string_view("localhost").size());
  if (!uri.starts_with('/')) return std::nullopt;
  uri = uri.substr(0, uri.find_first_of("?#"));
  std::string path;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    // A '%' not followed by two hex digits is kept literally; in "/a%20b" the escape becomes a
    // space, while "/a%zzb" stays as it is.
    if (uri[i] == '%' && i + 2 < uri.size() && hexValue(uri[i + 1]) >= 0 && hexValue(uri[i + 2]) >= 0) {
      path.push_back(static_cast<char>(hexValue(uri[i + 1]) * 16 + hexValue(uri[i + 2])));
      i += 2;
    } else {
      path.push_back(uri[i]);
    }
  }
  // A decoded NUL byte cannot appear in a filesystem path, so such URIs yield nothing.
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return std::filesystem::path(path).lexically_normal();
}

}  // namespace tresslo::cli::lsp
