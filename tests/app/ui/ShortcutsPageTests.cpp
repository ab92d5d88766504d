/*
 * Exercises the shortcuts settings page as a shown widget by clicking key-cap rows, typing key
 * presses into the page and answering its alerts. Results are read back from the Xcode suite's
 * user key equivalents map, and from the RecordingWorkspace, whose running list the restart test
 * fills. Both the suite file and the standard defaults file are deleted before and after each
 * test, and the page is destroyed before that cleanup.
 */
#include "UiFixture.h"

#include "platform/UserDefaults.h"
#include "ui/KeyCapsView.h"
#include "ui/ToggleSwitch.h"
#include "ui/VexloSettingsShortcutsView.h"
#include "xcode/XcodeShortcutsModel.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

class ShortcutsPageTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    removeDomains();
    page_ = std::make_unique<VexloSettingsShortcutsView>(workspace_);
    // Showing the page and processing events lets QTest's clicks and key presses reach a visible,
    // laid-out widget.
    page_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    page_.reset();
    removeDomains();
    UiFixture::TearDown();
  }
  static void removeDomains() {
    QFile::remove(UserDefaults::suite(XcodeShortcut::xcodeBundleIdentifier)->filePath());
    QFile::remove(UserDefaults::standard().filePath());
  }
  static QVariantMap keyEquivalents() {
    return UserDefaults::suite(XcodeShortcut::xcodeBundleIdentifier)
        ->value(XcodeShortcut::userKeyEquivalentsKey)
        .toMap();
  }

  std::unique_ptr<VexloSettingsShortcutsView> page_;
};

TEST_F(ShortcutsPageTest, ShowsTheDefaultKeyCaps) {
  EXPECT_EQ(page_->keyCaps(XcodeCommand::formatSelection)->caps(),
            (QStringList{u"⌃"_s, u"⌥"_s, u"⇧"_s, u"I"_s}));
  EXPECT_EQ(page_->keyCaps(XcodeCommand::formatFile)->caps(), (QStringList{u"⌃"_s, u"⇧"_s, u"I"_s}));
  EXPECT_TRUE(page_->infoButton(XcodeCommand::formatFile)->isHidden());
}

TEST_F(ShortcutsPageTest, RecordingAShortcutWritesXcodesKeyEquivalents) {
  KeyCapsView* caps = page_->keyCaps(XcodeCommand::formatFile);
  QTest::mouseClick(caps, Qt::LeftButton);
  EXPECT_FALSE(caps->recording()) << "a switched-off row does not record";

  page_->commandSwitch(XcodeCommand::formatFile)->click();
  QTest::mouseClick(caps, Qt::LeftButton);
  ASSERT_TRUE(caps->recording());
  // Keys go to the page itself, not to the key caps, yet the recording row still reacts, so the
  // page handles keys while a row records.
  QTest::keyClick(page_.get(), Qt::Key_K);
  EXPECT_TRUE(caps->recording()) << "a key without modifiers is ignored";

  QTest::keyClick(page_.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(caps->recording());
  const QVariantMap written = keyEquivalents();
  // Control, Shift and K are stored as "@$k", and only the recorded row gets an entry; the other
  // row's title stays absent.
  EXPECT_EQ(written.value(XcodeShortcut::menuTitle(XcodeCommand::formatFile)).toString(), u"@$k"_s);
  EXPECT_FALSE(written.contains(XcodeShortcut::menuTitle(XcodeCommand::formatSelection)));
  EXPECT_FALSE(page_->infoButton(XcodeCommand::formatFile)->isHidden());
}

TEST_F(ShortcutsPageTest, RestartHintEndsXcodeAndSystemSettings) {
  workspace_.running = {{XcodeShortcut::xcodeBundleIdentifier, 41, u"Xcode"_s},
                        {XcodeShortcut::systemSettingsBundleIdentifier, 42, u"System Settings"_s}};
  page_->commandSwitch(XcodeCommand::formatSelection)->click();
  page_->infoButton(XcodeCommand::formatSelection)->click();
  answerAlert(u"Restart Xcode & System Settings"_s, u"Restart Now"_s);
  // Both running entries match one of the two identifiers, so exactly those two, in that order,
  // must be terminated.
  EXPECT_EQ(workspace_.terminated, workspace_.running);
}

TEST_F(ShortcutsPageTest, ResetAsksThenSwitchesBothRowsOff) {
  page_->commandSwitch(XcodeCommand::formatSelection)->click();
  // Return is no way to reset: it opens nothing, and in the alert it cancels.
  QTest::keyClick(page_.get(), Qt::Key_Return);
  EXPECT_EQ(alert(), nullptr);
  page_->resetButton()->click();
  // Cancel is the default button, so pressing Return in this alert backs out instead of resetting.
  EXPECT_EQ(alertDefaultButton(), u"Cancel"_s);
  answerAlert(u"Are you sure you want to reset shortcuts?"_s, u"Ok"_s);
  EXPECT_FALSE(page_->commandSwitch(XcodeCommand::formatSelection)->isChecked());
  EXPECT_TRUE(keyEquivalents().isEmpty());
}

}  // namespace
}  // namespace vexlo
