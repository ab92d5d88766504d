#pragma once

#include "ui/SoftwareUpdateWindow.h"

#include <QObject>

#include <memory>

namespace vexlo {

// Answers the updater's findings with its window: an update is always shown, "up to date" and failures only
// when the user asked for the check.
class SoftwareUpdateDriver : public QObject {
  Q_OBJECT

 public:
  SoftwareUpdateDriver(SoftwareUpdater& updater, Workspace& workspace, QString currentVersion,
                       UpdateDownloadSettings settings, QObject* parent = nullptr);
  ~SoftwareUpdateDriver() override;

  // Made on first use.
  SoftwareUpdateWindow* window();

 private:
  SoftwareUpdater& updater_;
  Workspace& workspace_;
  QString currentVersion_;
  UpdateDownloadSettings settings_;
  std::unique_ptr<SoftwareUpdateWindow> window_;
};

}  // namespace vexlo
