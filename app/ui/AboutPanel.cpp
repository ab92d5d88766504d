/*
 * Shows the standard About box through QMessageBox::about, with the version and build taken from
 * AppInfo.
 */
#include "ui/AboutPanel.h"

#include "ui/AppInfo.h"

#include <QMessageBox>

namespace vexlo {

void showAboutPanel(QWidget* parent) {
  QMessageBox::about(
      parent, QObject::tr("About Vexlo"),
      QObject::tr("<b>Vexlo</b><p>Version %1 (%2)</p>").arg(AppInfo::version(), AppInfo::buildNumber()));
}

}  // namespace vexlo
