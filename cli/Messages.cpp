/*
 * Builds one-line diagnostics, escaping control bytes in text so no message spans lines.
 */
#include "cli/Messages.h"

#include <cstdio>

namespace tresslo::cli {

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // The unsigned byte keeps bytes above 0x7F out of the control test, so UTF-8 passes through
    // unchanged while byte 0x01 becomes \x01.
    auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (byte < 0x20 || byte == 0x7F) {
      char code[5];
      // Four characters and the terminator exactly fill the five-byte buffer.
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

std::string diagnosticLine(std::string_view place, int line, int column, std::string_view severity,
                           std::string_view message) {
  std::string text = escaped(place);
  if (line > 0) text += ':' + std::to_string(line) + ':' + std::to_string(column);
  text.append(": ").append(severity).append(": ").append(message).append("\n");
  return text;
}

}  // namespace tresslo::cli
