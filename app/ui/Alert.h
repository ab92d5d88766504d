#pragma once

#include <QString>

#include <functional>
#include <vector>

class QMessageBox;
class QWidget;

namespace vexlo {

// A window-modal alert with a title, a message and buttons in the given order. It does not block: each
// button runs its action and closes the alert. Escape presses the cancel button.
class Alert {
 public:
  enum class Role { normal, cancel, destructive };
  struct Button {
    QString label;
    Role role = Role::normal;
    std::function<void()> action;
  };

  static QMessageBox* show(QWidget* parent, const QString& title, const QString& message,
                           std::vector<Button> buttons);
};

}  // namespace vexlo
