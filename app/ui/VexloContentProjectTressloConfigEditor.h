#pragma once

#include "model/ConfigKey.h"

#include <QWidget>

#include <memory>

namespace vexlo {

class XcodeProject;

// What every editor of a card shares: the project and key it edits, the save after each change, and the
// refresh of its state from the entry whenever the project's updatedAt changes. A state field that the
// refresh changes is written back like a user's change, so an outside edit is saved once more.
class VexloContentProjectTressloConfigEditor : public QWidget {
  Q_OBJECT

 public:
  VexloContentProjectTressloConfigEditor(XcodeProject& project, ConfigKey key, QWidget* parent = nullptr);

  ConfigKey key() const { return key_; }

 protected:
  // Takes the state from the entry again.
  virtual void refresh() = 0;
  // Marks the project updated now and saves its file; called after an entry field was written.
  void commit();

  // The project's current entry object: a reset replaces it, so it is never kept.
  template <typename Value>
  std::shared_ptr<Value> entry() const;

  XcodeProject& project_;
  const ConfigKey key_;
};

}  // namespace vexlo

#include "projects/XcodeProject.h"

template <typename Value>
std::shared_ptr<Value> vexlo::VexloContentProjectTressloConfigEditor::entry() const {
  return project_.config().entry<Value>(key_);
}
