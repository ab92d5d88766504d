#pragma once

#include <QByteArray>
#include <QString>

namespace vexlo {

// Writes the whole file aside and renames it into place, so readers and watchers never see half a file
// and a failed write leaves the old one as it was. Reports whether the new contents are in place.
bool writeFileAtomically(const QString& path, const QByteArray& contents);

}  // namespace vexlo
