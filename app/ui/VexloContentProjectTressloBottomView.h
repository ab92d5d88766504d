#pragma once

#include <QWidget>

class QPushButton;

namespace vexlo {

class FileChooser;
class MarkdownButton;
class Workspace;
class XcodeProject;

// The bar under the cards: the engine's web page, and resetting the whole configuration after a question.
class VexloContentProjectTressloBottomView : public QWidget {
  Q_OBJECT

 public:
  VexloContentProjectTressloBottomView(XcodeProject& project, Workspace& workspace, FileChooser& fileChooser,
                                       QWidget* parent = nullptr);

  MarkdownButton* resetButton() const { return resetButton_; }
  QPushButton* previewFileButton() const { return previewFileButton_; }
  void confirmReset();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  XcodeProject& project_;
  MarkdownButton* resetButton_;
  QPushButton* previewFileButton_;
};

}  // namespace vexlo
