/*
 * Connects the updater's three outcomes to one update window, created on the first outcome that
 * needs it. A found release is shown on every check. No-update and failure reports reach the
 * window only when the check was user-initiated, so a background check stays silent unless it
 * finds something.
 */
#include "ui/SoftwareUpdateDriver.h"

#include "platform/SoftwareUpdater.h"

namespace vexlo {

SoftwareUpdateDriver::SoftwareUpdateDriver(SoftwareUpdater& updater, Workspace& workspace, QString currentVersion,
                                           UpdateDownloadSettings settings, QObject* parent)
    : QObject(parent),
      updater_(updater),
      workspace_(workspace),
      currentVersion_(std::move(currentVersion)),
      settings_(std::move(settings)) {
  connect(&updater_, &SoftwareUpdater::updateFound, this,
          [this](const UpdateRelease& release) { window()->showRelease(release, currentVersion_); });
  connect(&updater_, &SoftwareUpdater::noUpdateFound, this, [this](bool userInitiated) {
    if (userInitiated) window()->showUpToDate(currentVersion_);
  });
  connect(&updater_, &SoftwareUpdater::checkFailed, this, [this](const UpdateFailure& failure, bool userInitiated) {
    if (userInitiated) window()->showFailure(failure);
  });
}

SoftwareUpdateDriver::~SoftwareUpdateDriver() = default;

SoftwareUpdateWindow* SoftwareUpdateDriver::window() {
  // Built once and reused by every later report, the window lives as long as the driver.
  if (!window_) window_ = std::make_unique<SoftwareUpdateWindow>(updater_, workspace_, settings_);
  return window_.get();
}

}  // namespace vexlo
