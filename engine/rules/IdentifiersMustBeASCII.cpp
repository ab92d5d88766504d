/*
 * Reports each identifier pattern whose name contains characters outside ASCII, listing all of
 * them in a single finding.
 */
#include "rules/IdentifiersMustBeASCII.h"

#include "rules/EngineRules.h"
#include "rules/SyntaxHelpers.h"
#include "syntax/Unicode.h"

namespace tresslo::rules {

using namespace syntax;

VisitAction IdentifiersMustBeASCII::visit(IdentifierPattern node) {
  std::string_view name = identifierName(node.identifier());
  std::string offending;
  for (std::size_t position = 0; position < name.size();) {
    CodePoint character = decodeUtf8(name, position);
    // A byte that does not decode (length zero) counts as one offending byte, so the loop always
    // advances.
    std::size_t length = character.length ? character.length : 1;
    if (character.value > 127 || !character.length) {
      if (!offending.empty()) offending += ", ";
      // Offending characters are listed as their own UTF-8 bytes, separated by ", ".
      offending += name.substr(position, length);
    }
    position += length;
  }
  if (!offending.empty())
    diagnose({"remove non-ASCII characters from '" + std::string(name) + "': " + offending}, node);
  return VisitAction::visitChildren;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(IdentifiersMustBeASCII)
