#pragma once

#include "platform/FileChooser.h"
#include "platform/Workspace.h"
#include "projects/ProjectStore.h"
#include "ui/VexloContentProjectTressloView.h"
#include "ui/VexloContentView.h"
#include "ui/VexloEnvironment.h"
#include "ui/VexloMainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace vexlo {

// A file chooser that answers with the locations a test queued, or with nothing.
class ScriptedFileChooser : public FileChooser {
 public:
  QList<QList<QUrl>> answers;
  int asked = 0;
  QList<FileChooserRequest> requests;

  void choose(const FileChooserRequest& request, std::function<void(const QList<QUrl>&)> done) override {
    ++asked;
    requests.append(request);
    done(answers.isEmpty() ? QList<QUrl>() : answers.takeFirst());
  }
};

// A workspace that records what the app asks of the desktop.
class RecordingWorkspace : public Workspace {
 public:
  QList<QUrl> opened;
  QList<RunningApplication> running;
  QList<RunningApplication> terminated;

  bool open(const QUrl& url) override {
    opened.append(url);
    return true;
  }
  QList<RunningApplication> runningApplications(const QString& bundleIdentifier) const override {
    QList<RunningApplication> found;
    for (const RunningApplication& application : running)
      if (application.bundleIdentifier == bundleIdentifier) found.append(application);
    return found;
  }
  bool forceTerminate(const RunningApplication& application) override {
    terminated.append(application);
    return true;
  }
};

// A temporary folder with a fresh store, a scripted chooser and a recording workspace.
class UiFixture : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    store_ = ProjectStore::open(folder_.filePath(QStringLiteral("projects.sqlite")));
    ASSERT_NE(store_, nullptr);
    environment_ = std::make_unique<VexloEnvironment>(VexloEnvironment{*store_, chooser_, workspace_});
  }

  void TearDown() override {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(widget)) delete widget;
  }

  // A project package in a folder of its own, with a configuration file when `tresslo` is given.
  QUrl makeProject(const QString& name,
                   const std::optional<QByteArray>& tresslo = QByteArray("{\"version\": 1}")) {
    const QString folder = folder_.filePath(name);
    QDir().mkpath(folder + QStringLiteral("/") + name + QStringLiteral(".xcodeproj"));
    if (tresslo) writeFile(folder + QStringLiteral("/.tresslo"), *tresslo);
    return QUrl::fromLocalFile(folder + QStringLiteral("/") + name + QStringLiteral(".xcodeproj"));
  }

  static void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  static QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The alert on screen, or null.
  static QMessageBox* alert() {
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
    return nullptr;
  }

  // Presses the alert's button of that label; fails the test when there is no such alert or button.
  static void answerAlert(const QString& title, const QString& button) {
    QMessageBox* box = alert();
    ASSERT_NE(box, nullptr) << "no alert, expected " << title.toStdString();
    ASSERT_EQ(box->windowTitle(), title);
    for (QAbstractButton* candidate : box->buttons()) {
      if (candidate->text() == button) {
        candidate->click();
        QApplication::processEvents();
        return;
      }
    }
    FAIL() << "no button " << button.toStdString() << " in " << title.toStdString();
  }

  // The label of the button Return presses in the alert on screen.
  static QString alertDefaultButton() {
    QMessageBox* box = alert();
    return box && box->defaultButton() ? box->defaultButton()->text() : QString();
  }

  static QStringList alertButtons() {
    QStringList labels;
    if (QMessageBox* box = alert())
      for (QAbstractButton* button : box->buttons()) labels.append(button->text());
    return labels;
  }

  QTemporaryDir folder_;
  ScriptedFileChooser chooser_;
  RecordingWorkspace workspace_;
  std::unique_ptr<ProjectStore> store_;
  std::unique_ptr<VexloEnvironment> environment_;
};

// A shown main window with one stored project, "App.xcodeproj", on its screen.
class ProjectScreenFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto added = store_->add(std::make_unique<XcodeProject>(QUuid::createUuid(), QStringLiteral("App.xcodeproj"),
                                                            QDateTime::currentDateTime(),
                                                            makeProject(QStringLiteral("App"))));
    project_ = std::get<XcodeProject*>(added);
    window_ = std::make_unique<VexloMainWindow>(*environment_);
    window_->show();
    QApplication::processEvents();
    ASSERT_NE(screen(), nullptr);
  }
  void TearDown() override {
    window_.reset();
    UiFixture::TearDown();
  }

  VexloContentProjectTressloView* screen() const { return window_->contentView()->projectScreen(); }

  XcodeProject* project_ = nullptr;
  std::unique_ptr<VexloMainWindow> window_;
};

}  // namespace vexlo
