#pragma once

#include "model/Format.h"
#include "ui/VexloContentProjectTressloConfigEditor.h"
#include "ui/VexloContentProjectTressloConfigRow.h"

#include <QCheckBox>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vexlo {

// An editor of one option shown in one row: its `on` state, its value states, and the rule that every
// change of a state field writes the entry field, marks the project updated and saves.
template <typename Entry>
class VexloContentProjectTressloConfigOptionEditor : public VexloContentProjectTressloConfigEditor {
 public:
  VexloContentProjectTressloConfigOptionEditor(XcodeProject& project, ConfigKey key, QWidget* parent)
      : VexloContentProjectTressloConfigEditor(project, key, parent),
        row_(new VexloContentProjectTressloConfigRow(
            title(key), [this] { return Format::optionPreview(key_, *this->template entry<Entry>()); },
            this)),
        on_(this->template entry<Entry>()->on) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row_);
    QObject::connect(row_->checkBox(), &QCheckBox::toggled, this, [this](bool on) { setOn(on); });
  }

  VexloContentProjectTressloConfigRow* row() const { return row_; }
  bool on() const { return on_; }

 protected:
  // The entry holds what the file holds: the states follow it and nothing is written back, so reading an
  // outside edit never rewrites the file.
  void refresh() override {
    const QScopedValueRollback refreshing(refreshing_, true);
    setOn(this->template entry<Entry>()->on);
    refreshValues(*this->template entry<Entry>());
  }
  // Takes the value states from the entry through assign().
  virtual void refreshValues(const Entry& entry) = 0;
  // Shows the states in the value controls.
  virtual void displayValues() = 0;

  void setOn(bool on) {
    assign(on_, on, [on](Entry& entry) { entry.on = on; });
  }

  // Changes a state field; when it changed, shows it and, unless refreshing, writes the entry through `write`
  // and saves.
  template <typename State, typename Write>
  void assign(State& state, const State& value, Write write) {
    if (state == value) return;
    state = value;
    display();
    if (refreshing_) return;
    write(*this->template entry<Entry>());
    commit();
  }

  void display() {
    const QSignalBlocker blocker(row_->checkBox());
    row_->checkBox()->setChecked(on_);
    row_->setControlsEnabled(on_);
    displayValues();
  }

  VexloContentProjectTressloConfigRow* row_;
  bool on_;
  bool refreshing_ = false;
};

}  // namespace vexlo
