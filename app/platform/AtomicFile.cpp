/*
 * Writes through QSaveFile, whose commit renames the finished temporary file over the target.
 */
#include "platform/AtomicFile.h"

#include <QSaveFile>

namespace vexlo {

bool writeFileAtomically(const QString& path, const QByteArray& contents) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
}

}  // namespace vexlo
