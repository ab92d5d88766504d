#pragma once

#include <QWidget>

#include <limits>

class QLineEdit;
class QToolButton;

namespace vexlo {

// An integer field in the user's locale with a stepper beside it that keeps the number from 1 to its maximum:
// a number typed outside becomes the nearest bound. Text that does not parse as an integer leaves the number
// unchanged.
class IntegerStepper : public QWidget {
  Q_OBJECT

 public:
  explicit IntegerStepper(QWidget* parent = nullptr);

  qint64 value() const { return value_; }
  // Shows the number without reporting an edit.
  void setValue(qint64 value);
  void setMaximum(qint64 maximum) { maximum_ = maximum; }

  QLineEdit* field() const { return field_; }
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 signals:
  // The user typed or stepped to a new number.
  void valueEdited(qint64 value);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void edit(qint64 value);
  void commitText();

  qint64 value_ = 0;
  qint64 maximum_ = std::numeric_limits<qint64>::max();
  QLineEdit* field_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace vexlo
