#pragma once

#include "xcode/XcodeShortcut.h"

#include <QPointer>
#include <QWidget>

#include <map>

class QMessageBox;
class QPushButton;
class QToolButton;

namespace vexlo {

class KeyCapsView;
class ToggleSwitch;
class Workspace;
class XcodeShortcutsModel;

// The Xcode Shortcuts page: per command a switch, its key caps that record a new combination when clicked,
// and the restart hint; resetting everything. The page takes the key presses while it is shown.
class VexloSettingsShortcutsView : public QWidget {
  Q_OBJECT

 public:
  explicit VexloSettingsShortcutsView(Workspace& workspace, QWidget* parent = nullptr);

  XcodeShortcutsModel& model() const { return *model_; }
  ToggleSwitch* commandSwitch(XcodeCommand command) const { return rows_.at(command).on; }
  KeyCapsView* keyCaps(XcodeCommand command) const { return rows_.at(command).caps; }
  QToolButton* infoButton(XcodeCommand command) const { return rows_.at(command).info; }
  QPushButton* resetButton() const { return reset_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct Row {
    ToggleSwitch* on = nullptr;
    KeyCapsView* caps = nullptr;
    QToolButton* info = nullptr;
  };

  void display();

  XcodeShortcutsModel* model_;
  std::map<XcodeCommand, Row> rows_;
  QPushButton* reset_;
  QPointer<QMessageBox> resetAlert_;
  QPointer<QMessageBox> restartAlert_;
};

}  // namespace vexlo
