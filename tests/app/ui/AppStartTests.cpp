/*
 * UI start-up tests of VexloApp, built on UiFixture, whose store_, chooser_, workspace_, folder_
 * and alert helpers they use. Each test starts with no standard defaults file and a LoginItem
 * under a test name that points at /usr/bin/true and is unregistered before and after. start
 * builds the app from those parts, starts it, and processes events once. The tests cover the main
 * window and menu, reopening and single-instance activation, the tray icon's colours, window
 * positions kept across restarts, and the launch-at-login offer.
 */
#include "UiFixture.h"

#include "platform/UserDefaults.h"
#include "ui/AppDelegate.h"
#include "ui/AppInfo.h"
#include "ui/SingleInstance.h"
#include "ui/VexloApp.h"
#include "ui/VexloContentProjectTressloView.h"
#include "ui/VexloContentView.h"
#include "ui/VexloMainWindow.h"
#include "ui/VexloMenuBarExtra.h"
#include "ui/VexloSettingsView.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

class AppStartTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // Removes saved settings, so each test starts without stored window positions or a record of
    // the login offer.
    QFile::remove(UserDefaults::standard().filePath());
    loginItem_ = std::make_unique<LoginItem>(u"VexloUiTests"_s, u"/usr/bin/true"_s);
    loginItem_->unregisterApplication();
  }
  void TearDown() override {
    // The app is destroyed first, so anything it saves while closing is removed with the defaults
    // file below.
    app_.reset();
    loginItem_->unregisterApplication();
    QFile::remove(UserDefaults::standard().filePath());
    UiFixture::TearDown();
  }
  void start() {
    // store_ is moved into the app, so a second start needs a newly opened store.
    app_ = std::make_unique<VexloApp>(std::move(store_), chooser_, workspace_, *loginItem_);
    app_->start();
    QApplication::processEvents();
  }

  std::unique_ptr<LoginItem> loginItem_;
  std::unique_ptr<VexloApp> app_;
};

TEST_F(AppStartTest, OpensTheStoredProjectsAndCarriesTheMenuWithoutATray) {
  store_->add(std::make_unique<XcodeProject>(QUuid::createUuid(), u"App.xcodeproj"_s,
                                             QDateTime::currentDateTime(), makeProject(u"App"_s)));
  start();
  VexloMainWindow* window = app_->mainWindow();
  ASSERT_TRUE(window->isVisible());
  EXPECT_NE(window->contentView()->projectScreen(), nullptr);
  // The offscreen platform has no tray, so the menu is carried on the window's menu bar instead.
  ASSERT_FALSE(app_->menuBarExtra()->inTray()) << "offscreen has no system tray";
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
  QStringList items;
  for (QAction* action : app_->menuBarExtra()->menu()->actions())
    if (!action->isSeparator()) items.append(action->text());
  EXPECT_EQ(items, (QStringList{u"Open Vexlo"_s, u"Check for updates"_s, u"Contact Us"_s, u"Docs"_s, u"Feedback"_s,
                                u"Preferences…"_s, u"About Vexlo"_s, u"Quit Vexlo"_s}));
  EXPECT_TRUE(window->menuBar()->actions().contains(app_->menuBarExtra()->menu()->menuAction()));
}

// A closed window comes back from the menu's first item, and a second start brings it forward instead of
// running a second app.
TEST_F(AppStartTest, ClosedWindowOpensAgainAndASecondStartShowsIt) {
  start();
  VexloMainWindow* window = app_->mainWindow();
  // Closing the window must not end the app, or the menu item below could not bring it back.
  QApplication::setQuitOnLastWindowClosed(false);  // as in the tray, where closing keeps the app
  window->close();
  ASSERT_FALSE(window->isVisible());
  app_->menuBarExtra()->menu()->actions().first()->trigger();
  EXPECT_TRUE(window->isVisible());

  const QString socket = folder_.filePath(u"vexlo.socket"_s);
  // The first claim holds the socket; a second claim fails and makes the first emit
  // activationRequested, which is wired to showMainWindow.
  const std::unique_ptr<SingleInstance> first = SingleInstance::claim(socket);
  ASSERT_TRUE(first);
  QObject::connect(first.get(), &SingleInstance::activationRequested, app_.get(), &VexloApp::showMainWindow);
  window->close();
  QSignalSpy activated(first.get(), &SingleInstance::activationRequested);
  EXPECT_FALSE(SingleInstance::claim(socket));
  EXPECT_TRUE(activated.wait());
  EXPECT_TRUE(window->isVisible());
}

// The tray icon suits the desktop's panel, not the appearance the app chose for its windows.
TEST_F(AppStartTest, TrayIconKeepsTheDesktopsColours) {
  const QColor desktopText = QApplication::palette().color(QPalette::WindowText);
  UserDefaults::standard().setValue(u"VexloSettingsAppearance"_s, u"dark"_s);
  start();
  // The dark appearance really changed the app palette, so the icon check below means something.
  EXPECT_NE(QApplication::palette().color(QPalette::WindowText), desktopText);
  const QImage icon = app_->menuBarExtra()->trayIcon().pixmap(32).toImage();
  int drawn = 0;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      const QColor pixel = icon.pixelColor(x, y);
      // Only mostly opaque pixels are compared, each within 40 of the desktop text's lightness.
      if (pixel.alpha() < 200) continue;
      ++drawn;
      EXPECT_LT(std::abs(pixel.lightness() - desktopText.lightness()), 40);
    }
  }
  EXPECT_GT(drawn, 0);
  UserDefaults::standard().setValue(u"VexloSettingsAppearance"_s, u"auto"_s);
  // Puts the appearance back to auto so the dark palette does not carry into later tests.
  app_->delegate().applyAppearance();
}

// The settings window first opens over the main window; both open where the user left them.
TEST_F(AppStartTest, WindowsOpenWhereTheUserLeftThem) {
  start();
  app_->showSettings();
  VexloSettingsView* settings = app_->settingsWindow();
  const QRect mainFrame = app_->mainWindow()->frameGeometry();
  // On first opening, the settings window is centred over the main window.
  EXPECT_TRUE(mainFrame.contains(settings->frameGeometry().center()));
  app_->mainWindow()->setGeometry(50, 60, 900, 600);
  settings->move(70, 80);
  const QRect mainGeometry = app_->mainWindow()->geometry();
  const QPoint settingsPosition = settings->pos();
  // Destroying the app stores both positions; the store is reopened because the first start took
  // it.
  app_.reset();

  store_ = ProjectStore::open(folder_.filePath(u"projects.sqlite"_s));
  start();
  EXPECT_EQ(app_->mainWindow()->geometry(), mainGeometry);
  app_->showSettings();
  EXPECT_EQ(app_->settingsWindow()->pos(), settingsPosition);
}

TEST_F(AppStartTest, LaunchAtLoginIsOfferedOncePerVersion) {
  start();
  EXPECT_EQ(alert(), nullptr);
  // No alert right after start, and one with three buttons after waiting 2100 ms.
  QTest::qWait(2100);
  EXPECT_EQ(alertButtons().size(), 3);
  answerAlert(u"Launch Vexlo Automatically"_s, u"Skip"_s);
  // After "Skip", the offer is off, the version key is stored as false against a default of true,
  // and the login item stays unregistered.
  EXPECT_FALSE(app_->showStartLogin());
  EXPECT_FALSE(UserDefaults::standard().boolValue(AppInfo::versionBuildKey(), true));
  EXPECT_EQ(loginItem_->status(), LoginItem::Status::notRegistered);
}

}  // namespace
}  // namespace vexlo
