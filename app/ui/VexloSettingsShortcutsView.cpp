/*
 * Lays out one row per Xcode command and forwards every user action to XcodeShortcutsModel, then
 * redraws all rows from the model whenever it reports changed. Recording works through focus:
 * clicking the key caps starts recording and focuses the page, so keyPressEvent hands keys to the
 * model, and hovering off the caps stops it. Reset and restart take two steps: the model raises a
 * flag, display opens a confirmation alert, and the alert's buttons report back to the model.
 */
#include "ui/VexloSettingsShortcutsView.h"

#include "ui/Alert.h"
#include "ui/KeyCapsView.h"
#include "ui/SettingsPageLayout.h"
#include "ui/SymbolButton.h"
#include "ui/ToggleSwitch.h"
#include "xcode/XcodeShortcutsModel.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int infoSymbolSize = 16;
constexpr int infoFrame = 20;
}  // namespace

VexloSettingsShortcutsView::VexloSettingsShortcutsView(Workspace& workspace, QWidget* parent)
    : QWidget(parent),
      model_(new XcodeShortcutsModel(workspace, this)),
      reset_(new QPushButton(u"Reset Shortcuts"_s, this)) {
  // StrongFocus lets the page take keyboard focus, which it needs to receive the keys being
  // recorded.
  setFocusPolicy(Qt::StrongFocus);
  QGridLayout* layout = settingsPageLayout(this);
  int line = 0;
  for (XcodeCommand command : allXcodeCommands) {
    Row row{new ToggleSwitch(this), new KeyCapsView(this),
            symbolButton(u"info.circle"_s, infoSymbolSize, infoFrame, this)};
    // The switches take no focus, so they cannot take key presses away from the page.
    row.on->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(row.on, line, 0);
    layout->addWidget(new QLabel(XcodeShortcut::menuTitle(command), this), line, 1);
    layout->addWidget(row.caps, line, 2, Qt::AlignRight);
    layout->addWidget(row.info, line, 3);
    connect(row.on, &ToggleSwitch::toggled, this, [this, command](bool on) { model_->setOn(command, on); });
    connect(row.caps, &KeyCapsView::clicked, this, [this, command] {
      model_->startRecording(command);
      // Focus moves to the page so the next key press reaches keyPressEvent.
      setFocus();
    });
    connect(row.caps, &KeyCapsView::hoverEnded, this, [this, command] { model_->stopRecording(command); });
    connect(row.info, &QToolButton::clicked, model_, &XcodeShortcutsModel::requestRestart);
    rows_.emplace(command, row);
    ++line;
  }
  // The reset button sits in the row after the last command and spans the label, caps and info
  // columns.
  layout->addWidget(reset_, line, 1, 1, 3, Qt::AlignLeft);
  layout->setColumnStretch(1, 1);
  layout->setColumnMinimumWidth(3, infoFrame);
  layout->setRowStretch(line + 1, 1);

  connect(reset_, &QPushButton::clicked, model_, &XcodeShortcutsModel::requestReset);
  connect(model_, &XcodeShortcutsModel::changed, this, &VexloSettingsShortcutsView::display);
  display();
}

void VexloSettingsShortcutsView::keyPressEvent(QKeyEvent* event) {
  // Keys the model declines go on to QWidget's default handling.
  if (model_->handleKeyPress(Qt::Key(event->key()), event->modifiers(), event->text()))
    event->accept();
  else
    QWidget::keyPressEvent(event);
}

void VexloSettingsShortcutsView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  setFocus();
}

void VexloSettingsShortcutsView::display() {
  for (auto& [command, row] : rows_) {
    // The blocker keeps setChecked from emitting toggled, which would call setOn back into the
    // model during a redraw.
    const QSignalBlocker blocker(row.on);
    row.on->setChecked(model_->isOn(command));
    row.caps->setKeyEquivalent(model_->shortcut(command));
    row.caps->setRecording(model_->isRecording(command));
    // The key caps of a switched-off command cannot be clicked to record.
    row.caps->setEnabled(model_->isOn(command));
    row.info->setVisible(model_->showInfoButton());
  }
  // While the alert held in the QPointer still exists, further changes do not open a second one.
  if (model_->showResetAlert() && !resetAlert_) {
    resetAlert_ = Alert::show(this, u"Are you sure you want to reset shortcuts?"_s, u"Reset Shortcuts"_s,
                              {{u"Cancel"_s, Alert::Role::cancel, [this] { model_->cancelReset(); }},
                               {u"Ok"_s, Alert::Role::destructive, [this] { model_->confirmReset(); }}});
  }
  if (model_->showInfoAlert() && !restartAlert_) {
    restartAlert_ =
        Alert::show(this, u"Restart Xcode & System Settings"_s,
                    u"Xcode needs to be restarted for the shortcut changes to take effect.\n\nSystem "
                    u"Settings may also need to be "
                    u"restarted."_s,
                    {{u"Restart Later"_s, Alert::Role::cancel, [this] { model_->restartLater(); }},
                     {u"Restart Now"_s, Alert::Role::destructive, [this] { model_->restartNow(); }}});
  }
}

}  // namespace vexlo
