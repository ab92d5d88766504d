/*
 * Declares the editor for a set of names. It holds a copy of the names together with the fold,
 * selection and pending-add state that display() turns into chips. It also keeps guarded pointers
 * to the add popover's widgets, which live only while the popover exists.
 */
#pragma once

#include "model/ConfigValueKeyList.h"
#include "ui/VexloContentProjectTressloConfigOptionEditor.h"

#include "ui/Popover.h"

#include <QPointer>

class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace vexlo {

class RoundedBox;

// A list of names: a header that expands the list, the entries to select, and buttons to add and delete.
class VexloContentProjectTressloConfigKeyListView final
    : public VexloContentProjectTressloConfigOptionEditor<ConfigValueKeyList> {
 public:
  VexloContentProjectTressloConfigKeyListView(XcodeProject& project, ConfigKey key,
                                              QWidget* parent = nullptr);

  bool expanded() const { return expanded_; }
  const std::optional<QString>& selected() const { return selected_; }
  QToolButton* chevronButton() const { return chevron_; }
  QToolButton* addButton() const { return add_; }
  QToolButton* deleteButton() const { return delete_; }
  // The open add popover's field and button, or null.
  QLineEdit* newEntryField() const { return newEntryField_; }
  QPushButton* addEntryButton() const { return addEntryButton_; }

  void setExpanded(bool expanded);
  void select(const std::optional<QString>& value);

 private:
  void refreshValues(const ConfigValueKeyList& entry) override;
  void displayValues() override;
  void rebuildEntries();
  void showAddPopover();
  void addNewEntry();
  void confirmDelete();

  std::set<QString> values_;
  bool expanded_ = false;
  // At most one selected name; nullopt when nothing is selected.
  std::optional<QString> selected_;
  // Text typed in the add popover; it survives a cancelled popover and is cleared after an add.
  QString newEntry_;

  QToolButton* chevron_;
  QWidget* listArea_;
  RoundedBox* box_;
  QVBoxLayout* entriesLayout_;
  QToolButton* add_;
  QToolButton* delete_;
  // Each QPointer becomes null once the popover or its widget is destroyed.
  QPointer<Popover> addPopover_;
  QPointer<QLineEdit> newEntryField_;
  QPointer<QPushButton> addEntryButton_;
};

}  // namespace vexlo
