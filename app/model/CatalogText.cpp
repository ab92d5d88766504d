#include "model/CatalogText.h"

#include <QStringList>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace vexlo {

namespace {

icu::UnicodeString caseFolded(const icu::UnicodeString& text) {
  // Unicode's default full folding, not the user's locale rules: raw values are ASCII program names, and
  // locale tailorings such as the Turkish dotless i would stop "line" from finding "LINE".
  return icu::UnicodeString(text).foldCase(U_FOLD_CASE_DEFAULT);
}

}  // namespace

QString titleFromRawValue(std::string_view rawValue) {
  // The letter-by-letter rule would split the acronym into single letters.
  if (rawValue == "IdentifiersMustBeASCII") return QStringLiteral("Identifiers Must Be ASCII");

  QString spaced;
  for (char character : rawValue) {
    if (character == '_') {
      spaced += u' ';
      continue;
    }
    if (character >= 'A' && character <= 'Z') spaced += u' ';
    spaced += QLatin1Char(character);
  }

  const QStringList words = spaced.trimmed().split(u' ');
  QStringList capitalized;
  for (const QString& word : words) {
    capitalized << (word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1).toLower());
  }
  return capitalized.join(u' ');
}

bool rawValueContains(std::string_view rawValue, QStringView searchText) {
  const auto foldedSearchText = caseFolded(icu::UnicodeString(
      false, reinterpret_cast<const UChar*>(searchText.utf16()), static_cast<int32_t>(searchText.size())));
  const auto foldedRawValue = caseFolded(
      icu::UnicodeString::fromUTF8(icu::StringPiece(rawValue.data(), static_cast<int32_t>(rawValue.size()))));
  return foldedRawValue.indexOf(foldedSearchText) >= 0;
}

}  // namespace vexlo
