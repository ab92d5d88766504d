#pragma once

#include <QPointer>
#include <QWidget>

class QItemSelectionModel;
class QSplitter;
class QVBoxLayout;

namespace vexlo {

class ProjectListModel;
class VexloContentProjectTressloView;
class VexloContentSideView;
class XcodeProject;
struct VexloEnvironment;

// The main window's content: the project sidebar and the detail, which is the selected project's screen or a
// message saying what to do next.
class VexloContentView : public QWidget {
  Q_OBJECT

 public:
  explicit VexloContentView(VexloEnvironment& environment, QWidget* parent = nullptr);
  ~VexloContentView() override;

  VexloContentSideView* sideView() const { return sideView_; }
  QItemSelectionModel& selectedProjects() const { return *selectedProjects_; }
  QList<XcodeProject*> selected() const;
  void select(const QList<XcodeProject*>& projects);
  // The detail now shown, and the project screen when that is it.
  QWidget* detail() const { return detail_; }
  VexloContentProjectTressloView* projectScreen() const;
  // The window title: the selected project's name when exactly one is selected.
  QString title() const;

 signals:
  void titleChanged(const QString& title);
  // Another detail is shown; a new project screen starts with an empty search.
  void detailChanged();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct DetailState;

  void watchSelectedProject();
  void updateDetail();
  DetailState detailState() const;
  QWidget* makeDetail(const DetailState& state);
  void addFirstProject();
  void locateProjectFile(XcodeProject* project);
  void startProjects(QList<QPointer<XcodeProject>> pending);

  VexloEnvironment& environment_;
  ProjectListModel* projects_;
  QItemSelectionModel* selectedProjects_;
  QSplitter* splitter_;
  VexloContentSideView* sideView_;
  QWidget* detailArea_;
  QVBoxLayout* detailLayout_;
  QPointer<QWidget> detail_;
  QString detailKey_;
  QPointer<XcodeProject> watchedProject_;
};

}  // namespace vexlo
