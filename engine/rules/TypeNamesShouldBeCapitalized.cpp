/*
 * Reports a declared type name whose first character after any leading underscores has an
 * uppercase form different from itself. The message suggests the same name with only that
 * character uppercased. Names that are not plain identifiers, are all underscores, or whose first
 * character does not decode are skipped. Every path returns visitChildren.
 */
#include "rules/TypeNamesShouldBeCapitalized.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"
#include "syntax/Unicode.h"

namespace tresslo::rules {

using namespace syntax;

VisitAction TypeNamesShouldBeCapitalized::check(Token* nameToken, std::string_view kind) {
  std::string_view name = identifierName(nameToken);
  if (!isPlainIdentifierName(name)) return VisitAction::visitChildren;
  std::size_t start = name.find_first_not_of('_');
  if (start == std::string_view::npos) return VisitAction::visitChildren;
  CodePoint first = decodeUtf8(name, start);
  if (!first.length) return VisitAction::visitChildren;
  auto upper = static_cast<char32_t>(u_toupper(static_cast<UChar32>(first.value)));
  if (upper == first.value) return VisitAction::visitChildren;
  // The underscores are kept and the rest follows unchanged. For example, `_foo` gives start 1 and
  // 'f' becomes 'F', so the suggestion is `_Foo`.
  std::string suggestion(name.substr(0, start));
  char encoded[U8_MAX_LENGTH];
  std::int32_t length = 0;
  U8_APPEND_UNSAFE(encoded, length, upper);
  suggestion.append(encoded, static_cast<std::size_t>(length));
  suggestion += name.substr(start + first.length);
  diagnose({"rename the " + std::string(kind) + " '" + std::string(name) + "' using UpperCamelCase; for example, '" +
            suggestion + "'"},
           nameToken);
  return VisitAction::visitChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(TypeNamesShouldBeCapitalized)
