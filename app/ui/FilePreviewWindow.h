#pragma once

#include "model/FilePreviewer.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QListWidget;
class QStackedWidget;
class QTreeWidget;

namespace vexlo {

class MarkedCodeView;
class XcodeProject;

// One Swift file of the project formatted with the project's configuration as it is right now: beside the
// original or as a diff with the changed lines marked, with the lint findings below. Every change of the
// configuration formats the file again off the main thread. A file the parser rejects shows its messages.
class FilePreviewWindow : public QWidget {
  Q_OBJECT

 public:
  enum class Mode { sideBySide, changes };

  explicit FilePreviewWindow(XcodeProject& project, QWidget* parent = nullptr);

  // Reads the file and starts formatting it; false with `error` set when it cannot be read.
  bool open(const QString& path, QString& error);

  Mode mode() const { return mode_; }
  void setMode(Mode mode);
  // Scrolls the views to the 1-based line of the original file and selects it.
  void revealLine(int line);

  const FilePreviewer& previewer() const { return previewer_; }
  MarkedCodeView* originalView() const { return original_; }
  MarkedCodeView* formattedView() const { return formatted_; }
  MarkedCodeView* changesView() const { return changes_; }
  QTreeWidget* findingsList() const { return findings_; }
  QListWidget* syntaxErrorsList() const { return syntaxErrors_; }
  QStackedWidget* pages() const { return pages_; }
  QLabel* statusLabel() const { return status_; }

 private:
  void followConfiguration();
  void showPreview();
  void showPage();

  XcodeProject& project_;
  FilePreviewer previewer_;
  Mode mode_ = Mode::sideBySide;
  QLabel* title_;
  QLabel* status_;
  QButtonGroup* modes_;
  QStackedWidget* pages_;
  MarkedCodeView* original_;
  MarkedCodeView* formatted_;
  MarkedCodeView* changes_;
  QWidget* syntaxErrorPage_;
  QListWidget* syntaxErrors_;
  QTreeWidget* findings_;
};

}  // namespace vexlo
