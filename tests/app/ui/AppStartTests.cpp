#include "UiFixture.h"

#include "platform/UserDefaults.h"
#include "ui/AppInfo.h"
#include "ui/VexloApp.h"
#include "ui/VexloContentProjectTressloView.h"
#include "ui/VexloContentView.h"
#include "ui/VexloMainWindow.h"
#include "ui/VexloMenuBarExtra.h"

#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

class AppStartTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    QFile::remove(UserDefaults::standard().filePath());
    loginItem_ = std::make_unique<LoginItem>(u"VexloUiTests"_s, u"/usr/bin/true"_s);
    loginItem_->unregisterApplication();
  }
  void TearDown() override {
    app_.reset();
    loginItem_->unregisterApplication();
    QFile::remove(UserDefaults::standard().filePath());
    UiFixture::TearDown();
  }
  void start() {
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
  ASSERT_FALSE(app_->menuBarExtra()->inTray()) << "offscreen has no system tray";
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
  QStringList items;
  for (QAction* action : app_->menuBarExtra()->menu()->actions())
    if (!action->isSeparator()) items.append(action->text());
  EXPECT_EQ(items, (QStringList{u"Check for updates"_s, u"Contact Us"_s, u"Docs"_s, u"Feedback"_s,
                                u"Preferences…"_s, u"About Vexlo"_s, u"Quit Vexlo"_s}));
  EXPECT_TRUE(window->menuBar()->actions().contains(app_->menuBarExtra()->menu()->menuAction()));
}

TEST_F(AppStartTest, LaunchAtLoginIsOfferedOncePerVersion) {
  start();
  EXPECT_EQ(alert(), nullptr);
  QTest::qWait(2100);
  EXPECT_EQ(alertButtons().size(), 3);
  answerAlert(u"Launch Vexlo Automatically"_s, u"Skip"_s);
  EXPECT_FALSE(app_->showStartLogin());
  EXPECT_FALSE(UserDefaults::standard().boolValue(AppInfo::versionBuildKey(), true));
  EXPECT_EQ(loginItem_->status(), LoginItem::Status::notRegistered);
}

}  // namespace
}  // namespace vexlo
