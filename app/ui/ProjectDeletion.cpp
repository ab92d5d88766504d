/*
 * Builds the delete confirmation: its wording follows the count, and the alert runs the removal
 * only from Delete.
 */
#include "ui/ProjectDeletion.h"

#include "ui/Alert.h"

using namespace Qt::StringLiterals;

namespace vexlo::ProjectDeletion {

// Only a count of exactly one reads as singular; zero and every larger count get the plural.
QString message(qsizetype count) {
  return count == 1 ? u"Are you sure you want to delete this project?"_s
                    : u"Are you sure you want to delete these projects?"_s;
}

void confirm(QWidget* parent, qsizetype count, std::function<void()> remove) {
  Alert::show(
      parent, u"Delete Project?"_s, message(count),
      {{u"Delete"_s, Alert::Role::destructive, std::move(remove)}, {u"Cancel"_s, Alert::Role::cancel, {}}});
}

}  // namespace vexlo::ProjectDeletion
