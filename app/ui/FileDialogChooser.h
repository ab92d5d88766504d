#pragma once

#include "platform/FileChooser.h"

class QWidget;

namespace vexlo {

// The file chooser as a Qt file dialog. Project packages are directories, so the dialog picks directories
// and accepts only those with an allowed extension.
class FileDialogChooser : public FileChooser {
 public:
  explicit FileDialogChooser(QWidget* parent = nullptr) : parent_(parent) {}

  void choose(const FileChooserRequest& request, std::function<void(const QList<QUrl>&)> done) override;

 private:
  QWidget* parent_;
};

}  // namespace vexlo
