/*
 * Renames an unusable file to a timestamped name beside it, moves its companion files under that
 * name, and logs the move on standard error.
 */
#include "platform/MoveAside.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace vexlo {

QString moveAside(const QString& path, const QString& reason, const QStringList& companionSuffixes) {
  const QString stem =
      path + u".unreadable-"_s + QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s);
  QString target = stem;
  // A second move within the same second gets stem-2, then stem-3, and so on until the name is
  // free.
  for (int attempt = 2; QFile::exists(target); ++attempt) target = stem + u'-' + QString::number(attempt);
  if (!QFile::rename(path, target)) return {};
  for (const QString& suffix : companionSuffixes) {
    if (QFile::exists(path + suffix)) QFile::rename(path + suffix, target + suffix);
  }
  std::fprintf(stderr, "vexlo: %s: moved %s to %s\n", qUtf8Printable(reason), qUtf8Printable(path),
               qUtf8Printable(target));
  return target;
}

}  // namespace vexlo
