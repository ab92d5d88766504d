/*
 * Keeps a qint64 from 1 to maximum_ behind a text field formatted in the user's locale, with two
 * arrow buttons beside it. Typed text is committed on editingFinished or just before an arrow key
 * steps. Button steps and commits both go through edit, which clamps the number, shows it again
 * and emits valueEdited only when it changed.
 */
#include "ui/IntegerStepper.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vexlo {

namespace {
constexpr int fieldWidth = 50;
constexpr int stepperWidth = 16;
constexpr int stepperHalfHeight = 11;
constexpr int fieldToStepper = 4;
// The lower bound for both stepping and clamping; value_ starts at 0, below it, until setValue is
// called.
constexpr qint64 stepperMinimum = 1;

QToolButton* stepperButton(Qt::ArrowType arrow, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  // Auto-repeat keeps stepping while an arrow is held, and NoFocus leaves the keyboard focus in
  // the field.
  button->setAutoRepeat(true);
  button->setFixedSize(stepperWidth, stepperHalfHeight);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}
}  // namespace

IntegerStepper::IntegerStepper(QWidget* parent)
    : QWidget(parent),
      field_(new QLineEdit(this)),
      up_(stepperButton(Qt::UpArrow, this)),
      down_(stepperButton(Qt::DownArrow, this)) {
  field_->setFixedWidth(fieldWidth);
  field_->setAlignment(Qt::AlignRight);
  auto* stepper = new QVBoxLayout;
  stepper->setContentsMargins(0, 0, 0, 0);
  stepper->setSpacing(0);
  stepper->addWidget(up_);
  stepper->addWidget(down_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(fieldToStepper);
  layout->addWidget(field_);
  layout->addLayout(stepper);

  connect(field_, &QLineEdit::editingFinished, this, &IntegerStepper::commitText);
  connect(up_, &QToolButton::clicked, this, [this] {
    // The bound is checked before adding, so value_ + 1 cannot overflow at the qint64 maximum.
    if (value_ < maximum_) edit(value_ + 1);
  });
  connect(down_, &QToolButton::clicked, this, [this] {
    if (value_ > stepperMinimum) edit(value_ - 1);
  });
  field_->installEventFilter(this);
}

// Up and Down in the field step like the stepper's arrows, from the text as typed.
bool IntegerStepper::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  // Other keys return false so the field handles them as usual.
  if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
  // Committing first makes the step start from the typed text: typing 7 and pressing Up gives 8,
  // not the old value plus one.
  commitText();
  (key == Qt::Key_Up ? up_ : down_)->click();
  return true;
}

void IntegerStepper::setValue(qint64 value) {
  value_ = value;
  field_->setText(QLocale().toString(value));
}

void IntegerStepper::edit(qint64 value) {
  // With a maximum of 10, a typed 25 becomes 10 and a typed 0 becomes 1.
  value = std::clamp(value, stepperMinimum, maximum_);
  const bool changed = value != value_;
  setValue(value);  // also puts a typed number outside the bounds back in the field as the bound
  if (changed) emit valueEdited(value);
}

void IntegerStepper::commitText() {
  bool parsed = false;
  // Parsing with the same locale that setValue formats with accepts the grouping separators the
  // field shows. Text that does not parse is replaced by the current number.
  const qint64 typed = QLocale().toLongLong(field_->text().trimmed(), &parsed);
  if (parsed)
    edit(typed);
  else
    setValue(value_);
}

}  // namespace vexlo
