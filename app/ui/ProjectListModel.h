#pragma once

#include <QAbstractListModel>

namespace vexlo {

class ProjectStore;
class XcodeProject;

// The store's projects as list rows sorted by name: the name, the kind's picture, and a warning sign when
// the project file is missing.
class ProjectListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit ProjectListModel(ProjectStore& store, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  XcodeProject* project(int row) const { return projects_.value(row); }
  int row(const XcodeProject* project) const { return projects_.indexOf(project); }
  const QList<XcodeProject*>& projects() const { return projects_; }

 private:
  void reload();
  void watch(XcodeProject* project);

  ProjectStore& store_;
  QList<XcodeProject*> projects_;
  QList<QMetaObject::Connection> connections_;
};

}  // namespace vexlo
