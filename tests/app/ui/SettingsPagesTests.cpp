/*
 * Drives the appearance and general settings pages through clicks and alert answers. It checks
 * both the value stored in the standard defaults and the live application palette. Each fixture
 * test starts and ends with the defaults file deleted. The last test renders a disabled switch
 * into an image and measures contrast instead of comparing pixels.
 */
#include "UiFixture.h"

#include "platform/LoginItem.h"
#include "platform/UserDefaults.h"
#include "ui/AppDelegate.h"
#include "ui/AppearanceOptionButton.h"
#include "ui/AppearancePalette.h"
#include "ui/ToggleSwitch.h"
#include "ui/VexloSettingsAppearanceView.h"
#include "ui/VexloSettingsGeneralView.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

class SettingsPagesTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    QFile::remove(UserDefaults::standard().filePath());
  }
  void TearDown() override {
    QFile::remove(UserDefaults::standard().filePath());
    // Reapplying after the file is gone falls back to the default look, undoing any palette a test
    // switched to; doing it before the removal would reread that test's choice.
    delegate_.applyAppearance();
    UiFixture::TearDown();
  }
  static bool darkNow() { return AppearancePalette::isDark(QApplication::palette()); }

  AppDelegate delegate_;
};

TEST_F(SettingsPagesTest, AppearanceIsAppliedAtOnceAndResetKeepsTheLook) {
  VexloSettingsAppearanceView page(delegate_);
  EXPECT_TRUE(page.button(VexloSettingsAppearance::automatic)->isChecked());

  page.button(VexloSettingsAppearance::dark)->click();
  EXPECT_EQ(UserDefaults::standard().value(appearanceSettingsKey()).toString(), u"dark"_s);
  EXPECT_TRUE(darkNow());

  page.resetButton()->click();
  answerAlert(u"Are you sure you want to reset app appearance?"_s, u"Ok"_s);
  EXPECT_EQ(UserDefaults::standard().value(appearanceSettingsKey()).toString(), u"auto"_s);
  EXPECT_TRUE(darkNow()) << "the look stays until the next choice or start";

  page.button(VexloSettingsAppearance::light)->click();
  EXPECT_FALSE(darkNow());
}

// A stored value the app does not recognise, such as "sepia", is handled like the automatic
// setting.
TEST_F(SettingsPagesTest, UnknownStoredAppearanceFollowsTheDesktop) {
  UserDefaults::standard().setValue(appearanceSettingsKey(), u"sepia"_s);
  delegate_.applyAppearance();
  EXPECT_FALSE(darkNow()) << "the offscreen desktop is light";
}

TEST_F(SettingsPagesTest, StartupSwitchRegistersTheLoginItemAndResetRemovesIt) {
  // The item gets a test-only name and a harmless executable, and is unregistered first so a
  // leftover entry from an earlier run cannot make the switch start on.
  LoginItem loginItem(u"VexloUiTests"_s, u"/usr/bin/true"_s);
  loginItem.unregisterApplication();
  VexloSettingsGeneralView page(loginItem);
  EXPECT_FALSE(page.launchAtStartupSwitch()->isChecked());

  page.launchAtStartupSwitch()->click();
  EXPECT_EQ(loginItem.status(), LoginItem::Status::enabled);

  page.resetButton()->click();
  answerAlert(u"Are you sure you want to reset app preferences?"_s, u"Ok"_s);
  EXPECT_FALSE(page.launchAtStartupSwitch()->isChecked());
  EXPECT_EQ(loginItem.status(), LoginItem::Status::notRegistered);
}

// A disabled, off switch on the light palette still stands out from the window behind it.
TEST(ToggleSwitchLook, DisabledSwitchIsVisibleOnTheLightPalette) {
  ToggleSwitch toggle;
  toggle.setPalette(AppearancePalette::light());
  toggle.setEnabled(false);
  toggle.resize(toggle.sizeHint());
  // Filling with the window colour first makes transparent parts of the switch show the background
  // it would sit on.
  QImage image(toggle.size(), QImage::Format_ARGB32);
  image.fill(AppearancePalette::light().color(QPalette::Window));
  toggle.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  const int window = AppearancePalette::light().color(QPalette::Window).lightness();
  int darkest = window;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, image.pixelColor(x, y).lightness());
  // darkest starts at the window's own lightness, so a switch that draws nothing visible gives a
  // difference of 0; at least 50 units are required.
  EXPECT_GE(window - darkest, 50);
}

}  // namespace
}  // namespace vexlo
