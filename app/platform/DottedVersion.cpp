/*
 * Parses dot-separated digit runs into numeric parts while keeping the original text. Versions are
 * then ordered part by part, with absent parts read as zero.
 */
#include "platform/DottedVersion.h"

namespace vexlo {

std::optional<DottedVersion> DottedVersion::fromString(const QString& text) {
  DottedVersion version;
  version.text_ = text;
  for (const QString& part : text.split(u'.')) {
    bool isNumber = false;
    // A part too large for qulonglong also fails here, so the version is rejected.
    const qulonglong number = part.toULongLong(&isNumber);
    // toULongLong() would also take signs and spaces.
    if (!isNumber || part.isEmpty() || !std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); }))
      return std::nullopt;
    version.parts_.append(number);
  }
  return version;
}

std::strong_ordering operator<=>(const DottedVersion& left, const DottedVersion& right) {
  // Comparing over the longer list, with value(index, 0) padding the shorter one, makes "1.2"
  // equal "1.2.0" while "1.2.1" stays newer.
  const qsizetype count = std::max(left.parts_.size(), right.parts_.size());
  for (qsizetype index = 0; index < count; ++index) {
    const qulonglong leftPart = left.parts_.value(index, 0);
    const qulonglong rightPart = right.parts_.value(index, 0);
    if (leftPart != rightPart) return leftPart <=> rightPart;
  }
  return std::strong_ordering::equal;
}

}  // namespace vexlo
