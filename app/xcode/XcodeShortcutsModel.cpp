/*
 * Holds one row per Xcode command (switch, key equivalent, recording flag) plus flags for the
 * reset and restart dialogs, and emits changed after each update so the page can redraw. The
 * constructor loads the switches from the app's standard defaults and the key equivalents from
 * Xcode's. Switching, recording a key and resetting each end in writeKeyEquivalents, which
 * rewrites our entries in Xcode's dictionary and decides whether the restart hint shows.
 * restartNow quits running Xcode and System Settings through the Workspace.
 */
#include "xcode/XcodeShortcutsModel.h"

#include "platform/UserDefaults.h"
#include "platform/Workspace.h"

#include <QVariantMap>

namespace vexlo {

XcodeShortcutsModel::XcodeShortcutsModel(Workspace& workspace, QObject* parent)
    : QObject(parent), workspace_(workspace) {
  const UserDefaults settings = UserDefaults::standard();
  for (XcodeCommand command : allXcodeCommands) {
    // A switch absent from our settings reads as off. The row still shows Xcode's current key
    // equivalent even while off.
    rows_[index(command)] = {settings.boolValue(XcodeShortcut::settingsKey(command), false),
                             XcodeShortcut::currentShortcut(command), false};
  }
}

void XcodeShortcutsModel::setOn(XcodeCommand command, bool on) {
  // Switching off keeps the row's shortcut, so switching back on writes the same key again.
  rows_[index(command)].on = on;
  UserDefaults::standard().setValue(XcodeShortcut::settingsKey(command), on);
  writeKeyEquivalents();
}

void XcodeShortcutsModel::startRecording(XcodeCommand command) {
  Row& row = rows_[index(command)];
  // Recording on an off row is ignored without emitting changed.
  if (!row.on) return;
  row.record = true;
  emit changed();
}

void XcodeShortcutsModel::stopRecording(XcodeCommand command) {
  rows_[index(command)].record = false;
  emit changed();
}

bool XcodeShortcutsModel::handleKeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  for (Row& row : rows_) {
    if (!row.record) continue;
    const QString keyEquivalent = XcodeShortcut::keyEquivalentString(key, modifiers, text);
    // A single character is a bare key with no modifier, and empty means no key character. E.g.
    // "k" is refused and "@k" is taken; a refused press stays unhandled, and the row keeps
    // recording.
    if (keyEquivalent.size() <= 1) continue;
    row.shortcut = keyEquivalent;
    row.record = false;
    writeKeyEquivalents();
    return true;
  }
  return false;
}

void XcodeShortcutsModel::requestReset() {
  showResetAlert_ = true;
  emit changed();
}

void XcodeShortcutsModel::cancelReset() {
  showResetAlert_ = false;
  emit changed();
}

void XcodeShortcutsModel::confirmReset() {
  showResetAlert_ = false;
  UserDefaults settings = UserDefaults::standard();
  for (XcodeCommand command : allXcodeCommands) {
    // The shortcut reverts to the default too, so switching on later writes the default.
    rows_[index(command)] = {false, XcodeShortcut::defaultKeyEquivalent(command), false};
    settings.setValue(XcodeShortcut::settingsKey(command), false);
  }
  writeKeyEquivalents();
}

void XcodeShortcutsModel::requestRestart() {
  // Pressing the button hides it; only a later successful write shows it again.
  showInfoButton_ = false;
  showInfoAlert_ = true;
  emit changed();
}

void XcodeShortcutsModel::restartLater() {
  showInfoAlert_ = false;
  emit changed();
}

void XcodeShortcutsModel::restartNow() {
  showInfoAlert_ = false;
  for (const QString& bundleIdentifier :
       {XcodeShortcut::xcodeBundleIdentifier, XcodeShortcut::systemSettingsBundleIdentifier}) {
    const QList<RunningApplication> running = workspace_.runningApplications(bundleIdentifier);
    // Only the first running instance of each application is terminated.
    if (!running.isEmpty()) workspace_.forceTerminate(running.first());
  }
  emit changed();
}

void XcodeShortcutsModel::writeKeyEquivalents() {
  std::optional<UserDefaults> xcode = UserDefaults::suite(XcodeShortcut::xcodeBundleIdentifier);
  bool written = false;
  if (xcode) {
    // Starts from the existing dictionary so entries for other menu items survive. A missing or
    // non-dictionary value gives an empty map.
    QVariantMap equivalents = xcode->value(XcodeShortcut::userKeyEquivalentsKey).toMap();
    for (XcodeCommand command : allXcodeCommands) {
      const Row& row = rows_[index(command)];
      if (row.on) {
        equivalents.insert(XcodeShortcut::menuTitle(command), row.shortcut);
      } else {
        equivalents.remove(XcodeShortcut::menuTitle(command));
      }
    }
    written = xcode->setValue(XcodeShortcut::userKeyEquivalentsKey, equivalents);
  }
  // A failed write, or a domain that won't open, also hides a hint left over from an earlier
  // write.
  showInfoButton_ = written;
  emit changed();
}

}  // namespace vexlo
