/*
 * Builds a non-blocking message box from a list of buttons. Each role maps to a QMessageBox role,
 * each button's action runs on its click, and the code chooses which button Return and Escape
 * press. The box is opened window-modal and deletes itself when closed, so show() returns at once
 * with a pointer the caller does not free.
 */
#include "ui/Alert.h"

#include <QMessageBox>
#include <QPushButton>

namespace vexlo {

namespace {
QMessageBox::ButtonRole messageBoxRole(Alert::Role role) {
  switch (role) {
    case Alert::Role::normal:
      return QMessageBox::AcceptRole;
    case Alert::Role::cancel:
      return QMessageBox::RejectRole;
    case Alert::Role::destructive:
      return QMessageBox::DestructiveRole;
  }
  // Reached only for a value outside the enum, which is then treated as normal.
  return QMessageBox::AcceptRole;
}
}  // namespace

QMessageBox* Alert::show(QWidget* parent, const QString& title, const QString& message,
                         std::vector<Button> buttons) {
  auto* box = new QMessageBox(parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QStringLiteral("alert"));
  box->setWindowTitle(title);
  box->setTextFormat(Qt::PlainText);
  // The title is also the main text, and the message sits below it as informative text.
  box->setText(title);
  box->setInformativeText(message);
  box->setIcon(QMessageBox::NoIcon);
  QFont titleFont = box->font();
  titleFont.setBold(true);
  // The main label is found by Qt's internal object name; when no such child exists, the title
  // keeps the plain font.
  if (auto* titleLabel = box->findChild<QWidget*>(QStringLiteral("qt_msgbox_label")))
    titleLabel->setFont(titleFont);
  // Return presses the first normal button, or else the cancel button: never a destructive one, so two
  // presses of Return can never destroy anything.
  QPushButton* defaultButton = nullptr;
  QPushButton* cancelButton = nullptr;
  for (Button& button : buttons) {
    QPushButton* pushButton = box->addButton(button.label, messageBoxRole(button.role));
    // With auto-default off, focus cannot make a button the default, so only the choice below
    // decides what Return presses.
    pushButton->setAutoDefault(false);
    if (button.role == Role::cancel) {
      // If several buttons have the cancel role, the last one becomes the escape button and the
      // fallback default.
      box->setEscapeButton(pushButton);
      cancelButton = pushButton;
    }
    if (button.role == Role::normal && !defaultButton) defaultButton = pushButton;
    // The action is moved into the connection. An empty action only closes the box, since the box
    // closes on any button click.
    QObject::connect(pushButton, &QPushButton::clicked, box, [action = std::move(button.action)] {
      if (action) action();
    });
  }
  if (QPushButton* chosen = defaultButton ? defaultButton : cancelButton) {
    box->setDefaultButton(chosen);
    chosen->setFocus();
  }
  box->open();
  return box;
}

}  // namespace vexlo
