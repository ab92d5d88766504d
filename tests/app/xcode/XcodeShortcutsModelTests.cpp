/*
 * Tests XcodeShortcutsModel, which keeps per-command switches in the standard defaults and writes
 * only its own entries into the Xcode suite's key equivalents map. It also records shortcuts from
 * key presses and drives the reset and restart alerts. A FakeWorkspace lets restart be judged by
 * which running applications it asks to terminate. Most tests seed a user entry for another
 * command first to prove the model leaves it alone.
 */
#include "xcode/XcodeShortcutsModel.h"

#include "XcodeDefaultsFixture.h"
#include "platform/Workspace.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

// Pretends that the given applications run, and records which ones were terminated.
class FakeWorkspace : public Workspace {
 public:
  QList<RunningApplication> running;
  QList<RunningApplication> terminated;

  bool open(const QUrl&) override { return true; }
  QList<RunningApplication> runningApplications(const QString& bundleIdentifier) const override {
    QList<RunningApplication> matching;
    for (const RunningApplication& application : running) {
      if (application.bundleIdentifier == bundleIdentifier) matching.append(application);
    }
    return matching;
  }
  bool forceTerminate(const RunningApplication& application) override {
    terminated.append(application);
    return true;
  }
};

// Menu titles are the keys of the key equivalents map, so the expected maps below are built from
// them.
const QString selectionTitle = XcodeShortcut::menuTitle(XcodeCommand::formatSelection);
const QString fileTitle = XcodeShortcut::menuTitle(XcodeCommand::formatFile);
// A shortcut the user gave another of Xcode's menu commands.
const QVariantMap usersOwnEquivalents{{u"Build"_s, u"@b"_s}};

class XcodeShortcutsModelTests : public XcodeDefaultsFixture {
 protected:
  FakeWorkspace workspace;
};

TEST_F(XcodeShortcutsModelTests, StartsFromXcodesDefaultsAndOurSettingsWithoutWriting) {
  writeXcodeKeyEquivalents(QVariantMap{{fileTitle, u"@$k"_s}});
  // The file switch is stored under "formatFile" and read at construction; the selection has no
  // stored value and starts off.
  ASSERT_TRUE(UserDefaults::standard().setValue(u"formatFile"_s, true));
  const XcodeShortcutsModel model(workspace);
  EXPECT_FALSE(model.isOn(XcodeCommand::formatSelection));
  EXPECT_TRUE(model.isOn(XcodeCommand::formatFile));
  EXPECT_EQ(model.shortcut(XcodeCommand::formatSelection), u"^~$i"_s);
  EXPECT_EQ(model.shortcut(XcodeCommand::formatFile), u"@$k"_s);
  EXPECT_FALSE(model.isRecording(XcodeCommand::formatFile));
  EXPECT_FALSE(model.showInfoButton());
  // Constructing the model must leave the map exactly as written.
  EXPECT_EQ(xcodeKeyEquivalents(), QVariant(QVariantMap{{fileTitle, u"@$k"_s}}));
}

TEST_F(XcodeShortcutsModelTests, SwitchesSetAndRemoveOnlyOurEntries) {
  writeXcodeKeyEquivalents(usersOwnEquivalents);
  XcodeShortcutsModel model(workspace);

  model.setOn(XcodeCommand::formatSelection, true);
  QVariantMap expected = usersOwnEquivalents;
  // Switching a row on writes its current shortcut, here the default, beside the user's Build
  // entry.
  expected.insert(selectionTitle, u"^~$i"_s);
  EXPECT_EQ(xcodeKeyEquivalents(), QVariant(expected));
  EXPECT_TRUE(UserDefaults::standard().boolValue(u"formatSelection"_s, false));
  // The info button appears once a row has been switched on.
  EXPECT_TRUE(model.showInfoButton());

  model.setOn(XcodeCommand::formatSelection, false);
  EXPECT_EQ(xcodeKeyEquivalents(), QVariant(usersOwnEquivalents));
  EXPECT_FALSE(UserDefaults::standard().boolValue(u"formatSelection"_s, true));
}

TEST_F(XcodeShortcutsModelTests, RecordingTakesOnlyKeysWithModifiersOnSwitchedOnRows) {
  writeXcodeKeyEquivalents(usersOwnEquivalents);
  XcodeShortcutsModel model(workspace);
  model.startRecording(XcodeCommand::formatFile);
  // Recording will not start while the row is off.
  EXPECT_FALSE(model.isRecording(XcodeCommand::formatFile));

  model.setOn(XcodeCommand::formatFile, true);
  model.startRecording(XcodeCommand::formatFile);
  // A plain key and a lone modifier key are both rejected, so recording keeps running and the old
  // shortcut stays.
  EXPECT_FALSE(model.handleKeyPress(Qt::Key_K, Qt::NoModifier, u"k"_s));
  EXPECT_FALSE(model.handleKeyPress(Qt::Key_Control, Qt::ControlModifier, QString()));
  EXPECT_TRUE(model.isRecording(XcodeCommand::formatFile));
  EXPECT_EQ(model.shortcut(XcodeCommand::formatFile), u"^$i"_s);

  EXPECT_TRUE(model.handleKeyPress(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, u"K"_s));
  EXPECT_FALSE(model.isRecording(XcodeCommand::formatFile));
  EXPECT_EQ(model.shortcut(XcodeCommand::formatFile), u"@$k"_s);
  QVariantMap expected = usersOwnEquivalents;
  expected.insert(fileTitle, u"@$k"_s);
  EXPECT_EQ(xcodeKeyEquivalents(), QVariant(expected));

  // The selection row goes first; the file row keeps waiting.
  model.setOn(XcodeCommand::formatSelection, true);
  model.startRecording(XcodeCommand::formatSelection);
  model.startRecording(XcodeCommand::formatFile);
  EXPECT_TRUE(model.handleKeyPress(Qt::Key_J, Qt::ControlModifier, u"j"_s));
  EXPECT_EQ(model.shortcut(XcodeCommand::formatSelection), u"@j"_s);
  EXPECT_TRUE(model.isRecording(XcodeCommand::formatFile));
  model.stopRecording(XcodeCommand::formatFile);
  // With no row recording, a press is no longer handled and returns false.
  EXPECT_FALSE(model.handleKeyPress(Qt::Key_L, Qt::ControlModifier, u"l"_s));
}

TEST_F(XcodeShortcutsModelTests, ResetRemovesOurEntriesAndKeepsTheUsersOthers) {
  writeXcodeKeyEquivalents(usersOwnEquivalents);
  XcodeShortcutsModel model(workspace);
  model.setOn(XcodeCommand::formatSelection, true);
  model.setOn(XcodeCommand::formatFile, true);
  model.startRecording(XcodeCommand::formatFile);
  model.handleKeyPress(Qt::Key_K, Qt::ControlModifier, u"k"_s);

  model.requestReset();
  EXPECT_TRUE(model.showResetAlert());
  // Cancelling hides the alert and keeps the recorded "@k" shortcut.
  model.cancelReset();
  EXPECT_FALSE(model.showResetAlert());
  EXPECT_EQ(model.shortcut(XcodeCommand::formatFile), u"@k"_s);

  model.requestReset();
  model.confirmReset();
  EXPECT_FALSE(model.showResetAlert());
  for (XcodeCommand command : allXcodeCommands) {
    EXPECT_FALSE(model.isOn(command));
    EXPECT_FALSE(model.isRecording(command));
    // A confirmed reset turns every command off, stops recording and restores its default
    // shortcut, and it stores false in the settings, while the Build entry survives.
    EXPECT_EQ(model.shortcut(command), XcodeShortcut::defaultKeyEquivalent(command));
    EXPECT_FALSE(UserDefaults::standard().boolValue(XcodeShortcut::settingsKey(command), true));
  }
  EXPECT_EQ(xcodeKeyEquivalents(), QVariant(usersOwnEquivalents));
}

TEST_F(XcodeShortcutsModelTests, RestartEndsTheFirstRunningXcodeAndSystemSettings) {
  XcodeShortcutsModel model(workspace);
  model.setOn(XcodeCommand::formatFile, true);
  model.requestRestart();
  EXPECT_FALSE(model.showInfoButton());
  EXPECT_TRUE(model.showInfoAlert());
  model.restartNow();
  EXPECT_FALSE(model.showInfoAlert());
  // With nothing running, restarting terminates nothing but still closes the alert.
  EXPECT_TRUE(workspace.terminated.isEmpty());

  const RunningApplication xcode{XcodeShortcut::xcodeBundleIdentifier, 10, u"Xcode"_s};
  const RunningApplication settings{XcodeShortcut::systemSettingsBundleIdentifier, 30, u"systemsettings"_s};
  // Two entries share the Xcode identifier; only the first listed (10) is expected among the
  // terminated, together with the settings entry.
  workspace.running = {xcode, {XcodeShortcut::xcodeBundleIdentifier, 20, u"Xcode"_s}, settings};
  model.requestRestart();
  // Restarting later dismisses the request without terminating anything.
  model.restartLater();
  EXPECT_TRUE(workspace.terminated.isEmpty());
  model.requestRestart();
  model.restartNow();
  EXPECT_EQ(workspace.terminated, QList<RunningApplication>({xcode, settings}));
}

}  // namespace
}  // namespace vexlo
