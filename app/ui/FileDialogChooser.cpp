/*
 * Shows a non-blocking file dialog for a chooser request and passes the chosen URLs, or an empty
 * list on cancel, to a callback. When the request names package extensions, the dialog refuses a
 * selection whose extension is not among them, shows an alert and stays open. The dialog deletes
 * itself on close, and the callback runs from its finished signal.
 */
#include "ui/FileDialogChooser.h"

#include "ui/Alert.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {

// A dialog that stays open, and says why, while the chosen folder is not one of the allowed packages.
class PackageFileDialog : public QFileDialog {
 public:
  PackageFileDialog(QWidget* parent, const QString& title, QStringList extensions)
      : QFileDialog(parent, title), extensions_(std::move(extensions)) {}

  bool isAllowed(const QUrl& url) const {
    // The suffix is lower-cased before comparing, so extensions must be given lower-case and
    // without the dot: a folder "Demo.PKG" matches "pkg".
    return extensions_.isEmpty() || extensions_.contains(QFileInfo(url.toLocalFile()).suffix().toLower());
  }

  void accept() override {
    const QList<QUrl> chosen = selectedUrls();
    // With no extensions anything is accepted; otherwise the selection must be non-empty and every
    // URL must match.
    if (extensions_.isEmpty() || (!chosen.isEmpty() && std::ranges::all_of(chosen, [this](const QUrl& url) {
                                    return isAllowed(url);
                                  }))) {
      QFileDialog::accept();
      return;
    }
    // The alert names the first chosen item, or "This folder" when nothing is chosen; for
    // extensions a and b it lists ".a or .b".
    const QString name = chosen.isEmpty() ? QString() : QFileInfo(chosen.first().toLocalFile()).fileName();
    QStringList kinds;
    for (const QString& extension : extensions_) kinds.append(u"."_s + extension);
    Alert::show(this, u"Not an Xcode Project"_s,
                (name.isEmpty() ? u"This folder"_s : u"“"_s + name + u"”"_s) + u" is no "_s +
                    kinds.join(u" or "_s) + u". Choose one of those inside it."_s,
                {{u"OK"_s, Alert::Role::normal, {}}});
  }

 private:
  QStringList extensions_;
};

}  // namespace

void FileDialogChooser::choose(const FileChooserRequest& request,
                               std::function<void(const QList<QUrl>&)> done) {
  auto* dialog = new PackageFileDialog(parent_, request.title, request.allowedPackageExtensions);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The dialog picks directories only when files may be chosen and package extensions are given;
  // every other request picks one existing file.
  dialog->setFileMode(request.canChooseFiles && !request.allowedPackageExtensions.isEmpty()
                          ? QFileDialog::Directory
                          : QFileDialog::ExistingFile);
  // ShowDirsOnly is cleared so files inside folders stay visible in directory mode.
  dialog->setOption(QFileDialog::ShowDirsOnly, false);
  if (!request.directoryURL.isEmpty()) dialog->setDirectoryUrl(request.directoryURL);
  if (!request.nameFilters.isEmpty()) dialog->setNameFilters(request.nameFilters);
  QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
    // The selected URLs are read inside the finished handler, while the dialog still exists.
    done(result == QDialog::Accepted ? dialog->selectedUrls() : QList<QUrl>());
  });
  dialog->open();
}

}  // namespace vexlo
