/*
 * Sets up the app at launch. It applies the stored light, dark or automatic appearance on the
 * Fusion style, creates the analytics client, and configures the software updater, whose first
 * background check runs after a delay. applyAppearance() reads the stored choice each time, so it
 * can be called again later.
 */
#include "ui/AppDelegate.h"

#include "platform/SoftwareUpdater.h"
#include "platform/UserDefaults.h"
#include "ui/AppInfo.h"
#include "ui/AppearancePalette.h"
#include "ui/VexloSettingsAppearance.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

using namespace std::chrono_literals;

namespace vexlo {

namespace {
constexpr auto firstUpdateCheckDelay = 10s;
constexpr auto updateCheckInterval = std::chrono::hours(24);
}  // namespace

// The desktop palette is captured here, before applyAppearance() replaces the application palette.
// This way "automatic" keeps judging the desktop's palette and not the app's own.
AppDelegate::AppDelegate(QObject* parent) : QObject(parent), systemPalette_(QApplication::palette()) {}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationWillFinishLaunching() {
  applyAppearance();
  analytics_.emplace(AppInfo::analyticsAppID(), AppInfo::analyticsNamespace());

  updaterController_ =
      std::make_unique<SoftwareUpdater>(updateFeed_, AppInfo::version(), AppInfo::updateFeedURL());
  updaterController_->setAutomaticallyChecksForUpdates(true);
  updaterController_->setUpdateCheckInterval(updateCheckInterval);
  // The updater is started only when this timer fires, ten seconds after launch, and checks once
  // then; later checks follow the interval set above. The timer is tied to this object, so it does
  // not fire once the delegate is gone.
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
  // Fusion is set only when another style is active, so repeated calls do not restyle every widget
  // again.
  if (QApplication::style()->name() != QLatin1String("fusion"))
    QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(dark ? AppearancePalette::dark() : AppearancePalette::light());
}

}  // namespace vexlo
