#pragma once

#include "xcode/XcodeShortcut.h"

#include <QObject>

#include <array>

namespace vexlo {

class Workspace;

// The state and actions of the Xcode Shortcuts settings page: per command whether its shortcut is wanted
// (kept in our settings), its key equivalent and whether the page is recording one; the reset
// confirmation; the hint to restart Xcode. Writing touches only our two commands' entries in Xcode's
// key equivalents and keeps every other entry the user has.
class XcodeShortcutsModel : public QObject {
  Q_OBJECT

 public:
  // Key equivalents come from Xcode's defaults, the switches from our settings.
  explicit XcodeShortcutsModel(Workspace& workspace, QObject* parent = nullptr);

  bool isOn(XcodeCommand command) const { return rows_[index(command)].on; }
  const QString& shortcut(XcodeCommand command) const { return rows_[index(command)].shortcut; }
  bool isRecording(XcodeCommand command) const { return rows_[index(command)].record; }
  bool showResetAlert() const { return showResetAlert_; }
  bool showInfoButton() const { return showInfoButton_; }
  bool showInfoAlert() const { return showInfoAlert_; }

  // Keeps the switch in our settings and writes the key equivalents.
  void setOn(XcodeCommand command, bool on);
  // Only a switched-on row records.
  void startRecording(XcodeCommand command);
  void stopRecording(XcodeCommand command);
  // Offers the key press to the recording rows, selection first. A row takes a key with at least one
  // modifier, stores it, stops recording and writes. Whether a row took it.
  bool handleKeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);

  void requestReset();
  void cancelReset();
  // Both switches off, default key equivalents, and written: our entries leave Xcode's defaults.
  void confirmReset();

  // The information button: shows the restart alert.
  void requestRestart();
  void restartLater();
  // Forces Xcode and System Settings to quit, where they run; neither is started again.
  void restartNow();

  // Sets our commands' entries in Xcode's key equivalents where the switch is on, removes them where it is
  // off. The restart hint shows when the write succeeded.
  void writeKeyEquivalents();

 signals:
  void changed();

 private:
  struct Row {
    bool on = false;
    QString shortcut;
    bool record = false;
  };
  static std::size_t index(XcodeCommand command) { return std::size_t(command); }

  Workspace& workspace_;
  std::array<Row, allXcodeCommands.size()> rows_;
  bool showResetAlert_ = false;
  bool showInfoButton_ = false;
  bool showInfoAlert_ = false;
};

}  // namespace vexlo
