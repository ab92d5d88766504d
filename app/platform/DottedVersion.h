#pragma once

#include <QList>
#include <QString>

#include <compare>
#include <optional>

namespace vexlo {

// A release version made of numbers between dots. Missing trailing parts count as zero, so "1.2" equals "1.2.0",
// and each part compares as a number, so "1.10" is newer than "1.9".
class DottedVersion {
 public:
  // Nothing unless the text is one or more runs of digits separated by single dots.
  static std::optional<DottedVersion> fromString(const QString& text);

  const QString& text() const { return text_; }

  friend std::strong_ordering operator<=>(const DottedVersion& left, const DottedVersion& right);
  friend bool operator==(const DottedVersion& left, const DottedVersion& right) {
    return (left <=> right) == std::strong_ordering::equal;
  }

 private:
  QString text_;
  QList<qulonglong> parts_;
};

}  // namespace vexlo
