#pragma once

#include <QWidget>

class QItemSelectionModel;
class QToolButton;

namespace vexlo {

class ProjectListModel;
struct VexloEnvironment;

// The bar under the project list: add a project through the file chooser, delete the selected ones.
class VexloContentSideToolbarView : public QWidget {
  Q_OBJECT

 public:
  VexloContentSideToolbarView(VexloEnvironment& environment, ProjectListModel& projects,
                              QItemSelectionModel& selectedProjects, QWidget* parent = nullptr);

  QToolButton* addButton() const { return add_; }
  QToolButton* deleteButton() const { return delete_; }

  void addProject();
  void confirmDelete();

 private:
  void updateDeleteButton();

  VexloEnvironment& environment_;
  ProjectListModel& projects_;
  QItemSelectionModel& selectedProjects_;
  QToolButton* add_;
  QToolButton* delete_;
};

}  // namespace vexlo
