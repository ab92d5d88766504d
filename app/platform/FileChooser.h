#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace vexlo {

// What a file chooser offers the user.
struct FileChooserRequest {
  QString title;
  bool allowsMultipleSelection = false;
  bool canChooseFiles = true;
  bool canChooseDirectories = false;
  // A package is a directory with one of these extensions that the user picks as one file.
  bool treatsPackagesAsDirectories = false;
  QStringList allowedPackageExtensions;
  // Where the chooser opens; empty for the platform's choice.
  QUrl directoryURL;
  // Plain files offered, as name filters such as "Swift Files (*.swift)"; empty for every file.
  QStringList nameFilters;
};

// The platform's file chooser, behind a seam so that tests and the window can supply their own.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Shows the chooser; `done` later receives the chosen locations, none when the user cancelled.
  virtual void choose(const FileChooserRequest& request, std::function<void(const QList<QUrl>&)> done) = 0;
};

}  // namespace vexlo
