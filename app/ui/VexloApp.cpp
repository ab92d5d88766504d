/*
 * Owns and wires the app's parts: the delegate, the project store, the shared environment, the
 * windows, the menu and the update driver. start() builds the main window, menu and driver, and
 * connects the menu's requests to showing windows, checking for updates and quitting. Before
 * start() runs, mainWindow(), menuBarExtra() and updateDriver() return null. Window frames are
 * saved on close, hide and destruction and restored when a window is made.
 */
#include "ui/VexloApp.h"

#include "platform/SoftwareUpdater.h"
#include "platform/UserDefaults.h"
#include "projects/ProjectStore.h"
#include "ui/AboutPanel.h"
#include "ui/Alert.h"
#include "ui/AppDelegate.h"
#include "ui/AppInfo.h"
#include "ui/SoftwareUpdateDriver.h"
#include "ui/VexloEnvironment.h"
#include "ui/VexloMainWindow.h"
#include "ui/VexloMenuBarExtra.h"
#include "ui/VexloSettingsView.h"
#include "ui/WindowFrame.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace vexlo {

namespace {
constexpr auto launchAtLoginOfferDelay = 2s;
const QString mainWindowFrameKey = u"VexloMainWindowFrame"_s;
const QString settingsWindowFrameKey = u"VexloSettingsWindowFrame"_s;
}  // namespace

// The environment refers to *store_, which is ready because store_ is declared, and so
// initialised, before environment_.
VexloApp::VexloApp(std::unique_ptr<ProjectStore> store, FileChooser& fileChooser, Workspace& workspace,
                   LoginItem loginItem, QObject* parent)
    : QObject(parent),
      delegate_(std::make_unique<AppDelegate>()),
      store_(std::move(store)),
      workspace_(workspace),
      loginItem_(std::move(loginItem)),
      environment_(std::make_unique<VexloEnvironment>(VexloEnvironment{*store_, fileChooser, workspace})) {}

VexloApp::~VexloApp() {
  if (mainWindow_) WindowFrame::remember(*mainWindow_, mainWindowFrameKey);
  if (settings_) WindowFrame::remember(*settings_, settingsWindowFrameKey);
  // Windows go before the store whose projects they show.
  updateDriver_.reset();
  settings_.reset();
  // The main window goes before the menu, the reverse of what plain member destruction order would
  // do.
  mainWindow_.reset();
  menu_.reset();
}

void VexloApp::start() {
  delegate_->applicationWillFinishLaunching();
  // The launch work runs before the update driver is built from the delegate's updater controller.
  updateDriver_ = std::make_unique<SoftwareUpdateDriver>(
      *delegate_->updaterController(), workspace_, AppInfo::version(),
      UpdateDownloadSettings{QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                             AppInfo::updatePublicKey()});
  mainWindow_ = std::make_unique<VexloMainWindow>(*environment_);
  menu_ = std::make_unique<VexloMenuBarExtra>(workspace_,
                                               delegate_->systemPalette().color(QPalette::WindowText));
  connect(menu_.get(), &VexloMenuBarExtra::checkForUpdatesRequested, this,
          [this] { delegate_->updaterController()->checkForUpdates(); });
  connect(menu_.get(), &VexloMenuBarExtra::preferencesRequested, this, &VexloApp::showSettings);
  connect(menu_.get(), &VexloMenuBarExtra::aboutRequested, this,
          [this] { showAboutPanel(mainWindow_.get()); });
  // The connection is queued, so the quit starts only after the menu's signal handler has
  // returned.
  connect(menu_.get(), &VexloMenuBarExtra::quitRequested, qApp, &QApplication::quit, Qt::QueuedConnection);
  // With a tray the app lives on after its window closes; without one the window carries the menu, and
  // closing it ends the app so nobody is left with an app they cannot reach.
  QApplication::setQuitOnLastWindowClosed(!menu_->inTray());
  if (menu_->inTray()) {
    mainWindow_->addActions(menu_->windowShortcutActions());
  } else {
    mainWindow_->addAppMenu(menu_->menu());
  }
  connect(menu_.get(), &VexloMenuBarExtra::openRequested, this, &VexloApp::showMainWindow);
  connect(mainWindow_.get(), &VexloMainWindow::firstShown, this, &VexloApp::checkLaunchAtLogin);
  // The frame is restored before the first show, so the window appears at its saved frame.
  WindowFrame::restore(*mainWindow_, mainWindowFrameKey);
  mainWindow_->installEventFilter(this);
  mainWindow_->show();
}

void VexloApp::showMainWindow() {
  mainWindow_->show();
  // A minimised window is returned to normal before it is raised and activated.
  if (mainWindow_->isMinimized()) mainWindow_->showNormal();
  mainWindow_->raise();
  mainWindow_->activateWindow();
}

VexloSettingsView* VexloApp::settingsWindow() {
  // The window is made once and kept; later calls return the same one, including after it was
  // closed.
  if (settings_) return settings_.get();
  settings_ = std::make_unique<VexloSettingsView>(*delegate_, loginItem_, workspace_);
  settings_->installEventFilter(this);
  // A saved frame takes priority; with neither a saved frame nor a main window, the default
  // placement is kept.
  if (!WindowFrame::restore(*settings_, settingsWindowFrameKey) && mainWindow_) {
    // First opened over the middle of the main window, all of it on that window's screen.
    settings_->adjustSize();
    QRect frame(QPoint(), settings_->size());
    frame.moveCenter(mainWindow_->frameGeometry().center());
    const QRect available = mainWindow_->screen()->availableGeometry();
    // Each corner is clamped into the available area, and qMax keeps the upper bound from dropping
    // below the lower. For example, a 600-wide window centred at x 100 on a screen spanning 0–1439
    // starts at −200 and is moved to 0.
    frame.moveTo(qBound(available.left(), frame.left(), qMax(available.left(), available.right() - frame.width())),
                 qBound(available.top(), frame.top(), qMax(available.top(), available.bottom() - frame.height())));
    settings_->move(frame.topLeft());
  }
  return settings_.get();
}

// A window's frame is kept whenever it closes, so the next run opens it where the user left it.
bool VexloApp::eventFilter(QObject* watched, QEvent* event) {
  // Both closing and hiding save the frame; the event is passed on and never consumed.
  if (event->type() == QEvent::Close || event->type() == QEvent::Hide) {
    if (watched == mainWindow_.get()) WindowFrame::remember(*mainWindow_, mainWindowFrameKey);
    if (watched == settings_.get()) WindowFrame::remember(*settings_, settingsWindowFrameKey);
  }
  return QObject::eventFilter(watched, event);
}

void VexloApp::showSettings() {
  VexloSettingsView* settings = settingsWindow();
  settings->show();
  settings->raise();
  settings->activateWindow();
}

bool VexloApp::showStartLogin() const {
  // Until a value is stored under this key, the offer counts as open.
  return UserDefaults::standard().boolValue(AppInfo::versionBuildKey(), true);
}

void VexloApp::setShowStartLogin(bool show) {
  UserDefaults::standard().setValue(AppInfo::versionBuildKey(), show);
}

void VexloApp::checkLaunchAtLogin() {
  // No offer is made when it is closed or login launch is already on; otherwise it follows 2
  // seconds after the first show.
  if (!showStartLogin() || loginItem_.status() == LoginItem::Status::enabled) return;
  QTimer::singleShot(launchAtLoginOfferDelay, this, &VexloApp::offerLaunchAtLogin);
}

void VexloApp::offerLaunchAtLogin() {
  Alert::show(
      mainWindow_.get(), u"Launch Vexlo Automatically"_s,
      u"Vexlo can start automatically when you log in, so it's ready to help in Xcode right away.\n\nWould "
      u"you like to turn this on?"_s,
      {{u"On"_s, Alert::Role::normal,
        [this] {
          // On and Skip close the offer. Ask Me Later has no action, so the flag stays true and
          // the offer comes back after a later first show.
          setShowStartLogin(false);
          loginItem_.registerApplication();
        }},
       {u"Skip"_s, Alert::Role::cancel, [this] { setShowStartLogin(false); }},
       {u"Ask Me Later"_s, Alert::Role::normal, {}}});
}

}  // namespace vexlo
