#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vexlo {

// One line of a line-by-line comparison of two texts.
struct DiffLine {
  enum class Kind { same, removed, added };
  Kind kind;
  QString text;
  // 1-based line in the text the line comes from (the first for `same` and `removed`, the second for `added`).
  int line = 0;

  friend bool operator==(const DiffLine&, const DiffLine&) = default;
};

// The shortest edit turning `before` into `after`, as kept, removed and added lines in reading order; removals
// come before the additions that replace them.
QList<DiffLine> diffLines(const QStringList& before, const QStringList& after);

}  // namespace vexlo
