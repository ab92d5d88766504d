#pragma once

#include <QString>
#include <QStringList>

namespace vexlo {

// Moves a file we cannot use out of the way instead of deleting it: renames it to
// "<path>.unreadable-<timestamp>" and says so in one line on standard error. Companion files (for
// example a database's journal, "<path>-journal") move along under the same new name. Returns the
// new path, or an empty string when the file could not be moved.
QString moveAside(const QString& path, const QString& reason, const QStringList& companionSuffixes = {});

}  // namespace vexlo
