#pragma once

#include <cstdint>
#include <string_view>

namespace tresslo::syntax {

struct CodePoint {
  char32_t value = 0;
  std::uint32_t length = 0;  // 0 when the bytes are not valid UTF-8
};

// Decodes the UTF-8 sequence at `position` (overlong forms and surrogates are invalid).
CodePoint decodeUtf8(std::string_view text, std::size_t position);

// Non-ASCII characters that may start (`head`) or continue an operator.
bool isOperatorCharacter(char32_t c, bool head);
// Non-ASCII characters allowed in identifiers: everything that is not an
// operator character, whitespace or a control character.
bool isIdentifierCharacter(char32_t c, bool head);

}  // namespace tresslo::syntax
