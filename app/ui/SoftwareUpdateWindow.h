#pragma once

#include "platform/UpdateFailure.h"
#include "platform/UpdateRelease.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;

namespace vexlo {

class SoftwareUpdater;
class UpdateDownload;
class Workspace;

// Where downloads go and how they are checked.
struct UpdateDownloadSettings {
  QString folder;
  QByteArray publicKey;
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

// The updater's own window: up to date, a new version with its notes, the download's progress, or what went
// wrong. A downloaded package is only shown in the file manager; installing it is the user's decision.
class SoftwareUpdateWindow : public QWidget {
  Q_OBJECT

 public:
  SoftwareUpdateWindow(SoftwareUpdater& updater, Workspace& workspace, UpdateDownloadSettings settings,
                       QWidget* parent = nullptr);
  ~SoftwareUpdateWindow() override;

  void showUpToDate(const QString& currentVersion);
  void showRelease(const UpdateRelease& release, const QString& currentVersion);
  void showFailure(const UpdateFailure& failure);

  QString headline() const;
  QString detail() const;
  QTextBrowser* releaseNotes() const { return notes_; }
  QProgressBar* progressBar() const { return progress_; }
  // The button labelled `text` in the current state; nothing when there is none.
  QPushButton* button(const QString& text) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Action {
    QString text;
    std::function<void()> run;
  };

  void present(const QString& headline, const QString& detail, std::vector<Action> actions);
  void download();
  void stopDownload();
  void downloaded(const QString& path);

  SoftwareUpdater& updater_;
  Workspace& workspace_;
  UpdateDownloadSettings settings_;
  UpdateRelease release_;
  QLabel* headline_;
  QLabel* detail_;
  QTextBrowser* notes_;
  QProgressBar* progress_;
  QDialogButtonBox* buttons_;
  QPointer<UpdateDownload> download_;
};

}  // namespace vexlo
