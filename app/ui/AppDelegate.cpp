#include "ui/AppDelegate.h"

#include "platform/SoftwareUpdater.h"
#include "platform/UserDefaults.h"
#include "ui/AppInfo.h"
#include "ui/AppearancePalette.h"
#include "ui/VexloSettingsAppearance.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>

using namespace std::chrono_literals;

namespace vexlo {

namespace {
constexpr auto firstUpdateCheckDelay = 10s;
constexpr auto updateCheckInterval = std::chrono::hours(24);
}  // namespace

AppDelegate::AppDelegate(QObject* parent) : QObject(parent), systemPalette_(QApplication::palette()) {}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationWillFinishLaunching() {
  applyAppearance();
  analytics_.emplace(AppInfo::analyticsAppID(), AppInfo::analyticsNamespace());

  updaterController_ = std::make_unique<SoftwareUpdater>(updateFeed_, AppInfo::version());
  updaterController_->setAutomaticallyChecksForUpdates(true);
  updaterController_->setUpdateCheckInterval(updateCheckInterval);
  connect(updaterController_.get(), &SoftwareUpdater::updateFound, this,
          [this](const QString& version, bool userInitiated) {
            if (userInitiated) reportUserInitiatedCheck(tr("Vexlo %1 is available.").arg(version));
          });
  connect(updaterController_.get(), &SoftwareUpdater::noUpdateFound, this, [this](bool userInitiated) {
    if (userInitiated) reportUserInitiatedCheck(tr("You're up to date."));
  });
  connect(updaterController_.get(), &SoftwareUpdater::checkFailed, this, [this](bool userInitiated) {
    if (userInitiated) reportUserInitiatedCheck(tr("The update feed could not be read."));
  });
  QTimer::singleShot(firstUpdateCheckDelay, this, [this] {
    updaterController_->start();
    updaterController_->checkForUpdatesInBackground();
  });
}

void AppDelegate::applyAppearance() {
  const auto stored = UserDefaults::standard().value(appearanceSettingsKey()).toString();
  bool dark = AppearancePalette::isDark(systemPalette_);
  switch (appearanceFromRawValue(stored)) {
    case VexloSettingsAppearance::light:
      dark = false;
      break;
    case VexloSettingsAppearance::dark:
      dark = true;
      break;
    case VexloSettingsAppearance::automatic:
      break;
  }
  if (QApplication::style()->name() != QLatin1String("fusion"))
    QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(dark ? AppearancePalette::dark() : AppearancePalette::light());
}

void AppDelegate::reportUserInitiatedCheck(const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Information, tr("Software Update"), message, QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace vexlo
