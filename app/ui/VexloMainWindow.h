#pragma once

#include <QMainWindow>

class QLineEdit;
class QMenu;

namespace vexlo {

class VexloContentView;
struct VexloEnvironment;

// The main window: the content view under a toolbar with the project screen's search field. Without a
// system tray the app's menu sits in the window's menu bar instead.
class VexloMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit VexloMainWindow(VexloEnvironment& environment, QWidget* parent = nullptr);

  VexloContentView* contentView() const { return content_; }
  QLineEdit* searchField() const { return search_; }
  // Puts the app's menu in the window's menu bar.
  void addAppMenu(QMenu* menu);

 signals:
  // The content was shown for the first time.
  void firstShown();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void connectSearch();

  VexloContentView* content_;
  QLineEdit* search_;
  bool shown_ = false;
};

}  // namespace vexlo
