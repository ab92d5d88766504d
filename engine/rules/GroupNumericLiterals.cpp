/*
 * Inserts `_` separators into long hexadecimal, binary and decimal integer literals, reporting
 * each one it changes. Literals that already contain an underscore, and octal literals, stay as
 * written.
 */
#include "rules/GroupNumericLiterals.h"

#include <string>

#include "rules/EngineRules.h"

namespace tresslo::rules {

using namespace syntax;

namespace {

struct Radix {
  std::string_view prefix;
  std::string_view name;
  // For example, decimal's 6 keeps 123456 as written but groups 1234567.
  std::size_t longestUngrouped;  // digits; a literal with more gets grouped
  std::size_t groupSize;
};

// Octal literals are never grouped; a decimal literal has no prefix, so it comes last.
constexpr Radix radixes[] = {{"0x", "hexadecimal", 7, 4}, {"0b", "binary", 9, 8}, {"", "decimal", 6, 3}};

std::string grouped(std::string_view digits, std::size_t groupSize) {
  std::string result;
  for (std::size_t index = 0; index < digits.size(); ++index) {
    // Separators are counted from the right, so only the first group can be short: "1234567" with
    // size 3 gives "1_234_567".
    if (index > 0 && (digits.size() - index) % groupSize == 0) result += '_';
    result += digits[index];
  }
  return result;
}

}  // namespace

Node* GroupNumericLiterals::visit(IntegerLiteralExpr node) {
  Token* literal = node.literal();
  std::string_view text = literal->tokenText();
  if (text.find('_') != std::string_view::npos || text.starts_with("0o")) return node;
  for (const Radix& radix : radixes) {
    if (!text.starts_with(radix.prefix)) continue;
    std::string_view digits = text.substr(radix.prefix.size());
    // The count excludes the prefix: "0x1234567" has 7 digits and is kept, while "0x12345678"
    // becomes "0x1234_5678".
    if (digits.size() <= radix.longestUngrouped) return node;
    diagnose({"group every " + std::to_string(radix.groupSize) + " digits in this " +
              std::string(radix.name) + " literal using a '_' separator"},
             node);
    std::string replacement = std::string(radix.prefix) + grouped(digits, radix.groupSize);
    // The new token keeps the kind and trivia of the old one.
    return tree().withChild(node, IntegerLiteralExpr::Slot::literal,
                            tree().makeToken(literal->tokenKind(), literal->leadingTrivia().text(),
                                             replacement, literal->trailingTrivia().text()));
  }
  return node;
}

}  // namespace tresslo::rules

TRESSLO_ENGINE_RULE(GroupNumericLiterals)
