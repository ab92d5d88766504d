#include "ui/DesktopWorkspace.h"

#include <QDesktopServices>

namespace vexlo {

bool DesktopWorkspace::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace vexlo
