#include "ui/FileDialogChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace vexlo {

void FileDialogChooser::choose(const FileChooserRequest& request,
                               std::function<void(const QList<QUrl>&)> done) {
  auto* dialog = new QFileDialog(parent_, request.title);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(request.canChooseFiles && !request.allowedPackageExtensions.isEmpty()
                          ? QFileDialog::Directory
                          : QFileDialog::ExistingFile);
  dialog->setOption(QFileDialog::ShowDirsOnly, false);
  if (!request.directoryURL.isEmpty()) dialog->setDirectoryUrl(request.directoryURL);
  if (!request.nameFilters.isEmpty()) dialog->setNameFilters(request.nameFilters);
  const QStringList extensions = request.allowedPackageExtensions;
  QObject::connect(
      dialog, &QFileDialog::finished, dialog, [dialog, extensions, done = std::move(done)](int result) {
        QList<QUrl> chosen;
        if (result == QDialog::Accepted) {
          for (const QUrl& url : dialog->selectedUrls()) {
            if (extensions.isEmpty() || extensions.contains(QFileInfo(url.toLocalFile()).suffix().toLower()))
              chosen.append(url);
          }
        }
        done(chosen);
      });
  dialog->open();
}

}  // namespace vexlo
