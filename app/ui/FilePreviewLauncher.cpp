/*
 * Builds a chooser request that starts in the folder holding the project file and offers Swift
 * files first. Once the user picks, it opens the first chosen file in a new preview window,
 * deleting the window and showing an alert when the file cannot be read.
 */
#include "ui/FilePreviewLauncher.h"

#include "platform/FileChooser.h"
#include "projects/XcodeProject.h"
#include "ui/Alert.h"
#include "ui/FilePreviewWindow.h"

#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace vexlo {

void choosePreviewFile(XcodeProject& project, FileChooser& fileChooser, QWidget* parent) {
  FileChooserRequest request;
  request.title = u"Preview a File"_s;
  request.directoryURL = QUrl::fromLocalFile(QFileInfo(project.url().toLocalFile()).absolutePath());
  request.nameFilters = {u"Swift Files (*.swift)"_s, u"All Files (*)"_s};
  // The parent is held through a QPointer because the choice can arrive after the parent is gone,
  // and then nothing is opened.
  fileChooser.choose(request, [&project, parent = QPointer(parent)](const QList<QUrl>& chosen) {
    if (!parent || chosen.isEmpty()) return;
    auto* window = new FilePreviewWindow(project, parent);
    QString error;
    if (!window->open(chosen.first().toLocalFile(), error)) {
      delete window;
      Alert::show(parent, u"The file cannot be previewed."_s, error, {{u"OK"_s, Alert::Role::cancel, {}}});
      return;
    }
    window->show();
  });
}

}  // namespace vexlo
