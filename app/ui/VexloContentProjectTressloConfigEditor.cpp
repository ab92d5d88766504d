/*
 * Connects each editor to its project's updatedAtChanged signal so it re-reads its entry, and
 * gives every editor one commit step.
 */
#include "ui/VexloContentProjectTressloConfigEditor.h"

namespace vexlo {

VexloContentProjectTressloConfigEditor::VexloContentProjectTressloConfigEditor(XcodeProject& project,
                                                                               ConfigKey key, QWidget* parent)
    : QWidget(parent), project_(project), key_(key) {
  connect(&project_, &XcodeProject::updatedAtChanged, this, [this] { refresh(); });
}

void VexloContentProjectTressloConfigEditor::commit() {
  // The project is stamped as updated before saveConfig runs.
  project_.setUpdatedAtToNow();
  project_.saveConfig();
}

}  // namespace vexlo
