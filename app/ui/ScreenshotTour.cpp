/*
 * Drives the real app through a fixed sequence and saves a picture of each state. Each Tour stores
 * its appearance, sets the version-build key to false, opens a store in a temporary directory and
 * starts the app. It then adds a made-up project and pictures the empty window, the project, an
 * option preview, a search, a file preview, the update window, a deleted configuration file and
 * each settings page. A save counts only when its PNG was written, and the counts of both
 * appearances are summed.
 */
#include "ui/ScreenshotTour.h"

#include "platform/UserDefaults.h"
#include "projects/ProjectStore.h"
#include "ui/AppDelegate.h"
#include "ui/AppInfo.h"
#include "ui/DesktopWorkspace.h"
#include "ui/FileDialogChooser.h"
#include "ui/FilePreviewWindow.h"
#include "ui/SoftwareUpdateWindow.h"
#include "ui/Popover.h"
#include "ui/VexloApp.h"
#include "ui/VexloContentProjectTressloCodeView.h"
#include "ui/VexloContentProjectTressloConfigBoolView.h"
#include "ui/VexloContentProjectTressloConfigRow.h"
#include "ui/VexloContentProjectTressloView.h"
#include "ui/VexloContentView.h"
#include "ui/VexloMainWindow.h"
#include "ui/VexloSettingsAppearance.h"
#include "ui/VexloSettingsView.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {

// Five rounds of event processing let queued layout and paint work, including events posted by
// other events, finish before a grab.
void settle() {
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
}

// Lets animations run to their end.
void waitFor(int milliseconds) {
  // A local event loop keeps events flowing during the wait, which a blocking sleep would not; the
  // timer quits it after the given milliseconds.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

class Tour {
 public:
  Tour(QDir output, VexloSettingsAppearance appearance)
      : output_(std::move(output)), appearance_(appearance) {}

  int run() {
    UserDefaults::standard().setValue(appearanceSettingsKey(), rawValue(appearance_));
    UserDefaults::standard().setValue(AppInfo::versionBuildKey(), false);
    QTemporaryDir workspace;
    auto store = ProjectStore::open(workspace.filePath(u"projects.sqlite"_s));
    // Without a store this appearance stops early and contributes no files.
    if (!store) return 0;
    FileDialogChooser chooser;
    DesktopWorkspace desktop;
    VexloApp app(std::move(store), chooser, desktop,
                 LoginItem(u"Vexlo"_s, QApplication::applicationFilePath()));
    app.start();
    VexloMainWindow& window = *app.mainWindow();
    settle();
    save(window.grab(), u"main-empty"_s);

    const QString projectPath = makeProject(workspace);
    auto added = app.store().add(std::make_unique<XcodeProject>(QUuid::createUuid(), u"Person.xcodeproj"_s,
                                                                QDateTime::currentDateTime(),
                                                                QUrl::fromLocalFile(projectPath)));
    // The result of add is read as the project; any other alternative would make std::get throw.
    XcodeProject* project = std::get<XcodeProject*>(added);
    project->reloadConfig();
    window.contentView()->select({project});
    settle();
    save(window.grab(), u"main-project"_s);

    auto* screen = window.contentView()->projectScreen();
    // The editor of this option is taken as the boolean view, whose row owns the information
    // button and its popover.
    auto* editor = dynamic_cast<VexloContentProjectTressloConfigBoolView*>(
        screen->editor(ConfigKey::indentSwitchCaseLabels));
    editor->row()->showPreview();
    settle();
    if (Popover* popover = editor->row()->popover()) {
      // The code view is switched to its formatted side before the picture is taken.
      if (auto* code = popover->findChild<VexloContentProjectTressloCodeView*>()) code->setShowFormatted(true);
    }
    waitFor(400);
    // The popover is asked for again because showing the preview may have produced none;
    // withPopover then grabs the window alone.
    save(withPopover(window, editor->row()->popover()), u"main-preview"_s);
    if (Popover* popover = editor->row()->popover()) popover->close();

    window.searchField()->setText(u"unwrap"_s);
    settle();
    save(window.grab(), u"main-search-unwrap"_s);
    // Clearing the search restores the full list for the pictures that follow.
    window.searchField()->clear();

    saveFilePreview(*project, screen);
    saveUpdateWindow(*app.delegate().updaterController(), desktop);

    // The configuration file is deleted and reloaded, so the window shows the project without it.
    QFile::remove(project->tressloURL().toLocalFile());
    project->reloadConfig();
    settle();
    save(window.grab(), u"main-missing-file"_s);

    VexloSettingsView* settings = app.settingsWindow();
    settings->show();
    // The names follow tab order: index 0 is general, 1 appearance, 2 shortcuts.
    const QStringList pages{u"settings-general"_s, u"settings-appearance"_s, u"settings-shortcuts"_s};
    for (int index = 0; index < pages.size(); ++index) {
      settings->tabs()->setCurrentIndex(index);
      settle();
      save(settings->grab(), pages[index]);
    }
    return written_;
  }

 private:
  // Writes a small Swift source beside the project bundle, opens it in a preview window and saves
  // it in both modes. The polling below waits at most 200 rounds of 20 ms, about four seconds, for
  // a preview that exists and is no longer formatting; after that it grabs whatever is shown.
  void saveFilePreview(XcodeProject& project, QWidget* screen) {
    const QString path = QFileInfo(project.url().toLocalFile()).absolutePath() + u"/Person.swift"_s;
    QFile source(path);
    // If the source cannot be written, neither file-preview picture is taken.
    if (!source.open(QIODevice::WriteOnly)) return;
    source.write(
        "struct Person {\n  var name: String\n  var age: Int\n\n"
        "  func greeting(for other: Person, formally: Bool, punctuation: String) -> String {\n"
        "    if formally { return \"Good day, \" + other.name + punctuation } else { return \"Hi \" + other.name }\n"
        "  }\n}\n\nlet ages = [ 42,17, 8 ]\n");
    source.close();
    auto* preview = new FilePreviewWindow(project, screen);
    QString error;
    if (!preview->open(path, error)) return;
    preview->resize(1000, 560);
    preview->show();
    for (int round = 0; round < 200 && (!preview->previewer().preview() || preview->previewer().isFormatting());
         ++round)
      waitFor(20);
    settle();
    save(preview->grab(), u"file-preview"_s);
    preview->setMode(FilePreviewWindow::Mode::changes);
    settle();
    save(preview->grab(), u"file-preview-changes"_s);
    preview->close();
  }

  // A release is made up in memory and shown against the app's version; the window lives only in
  // this scope, and nothing is downloaded.
  void saveUpdateWindow(SoftwareUpdater& updater, Workspace& desktop) {
    SoftwareUpdateWindow update(updater, desktop, {});
    UpdateRelease release;
    release.title = u"Vexlo 1.3"_s;
    release.version = *DottedVersion::fromString(u"1.3"_s);
    release.releaseNotesAreMarkdown = true;
    release.releaseNotes =
        u"## New in 1.3\n\n* **Preview a File…** shows any Swift file of the project formatted with its "
        u"configuration.\n* Updates are verified with an Ed25519 signature before they are kept.\n"_s;
    update.showRelease(release, AppInfo::version());
    settle();
    save(update.grab(), u"update-available"_s);
  }

  // Builds a folder holding an empty bundle directory and a JSON configuration file beside it, and
  // returns the bundle path; a failed write leaves the folder without configuration.
  static QString makeProject(const QTemporaryDir& workspace) {
    const QString folder = workspace.filePath(u"Person"_s);
    QDir().mkpath(folder + u"/Person.xcodeproj"_s);
    QFile configuration(folder + u"/.tresslo"_s);
    if (configuration.open(QIODevice::WriteOnly))
      configuration.write(R"({"lineLength": 100, "indentation": {"spaces": 4}, "version": 1})");
    return folder + u"/Person.xcodeproj"_s;
  }

  // The popover is a window of its own; it is drawn over the main window where it stands.
  static QPixmap withPopover(QWidget& window, QWidget* popover) {
    const QPixmap windowPicture = window.grab();
    if (!popover) return windowPicture;
    // Example: a window at global (100,100) sized 800×600 and a popover at (850,300) sized 300×200
    // give an area from (100,100) sized 1050×600. The window is drawn at (0,0) and the popover at
    // (750,200).
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    const QRect area = QRect(origin, window.size()).united(popover->geometry());
    QPixmap picture(area.size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(origin - area.topLeft(), windowPicture);
    painter.drawPixmap(popover->pos() - area.topLeft(), popover->grab());
    return picture;
  }

  void save(const QPixmap& picture, const QString& name) {
    // Files are named name-appearance.png, so the light and dark runs never overwrite each other.
    if (picture.save(output_.filePath(name + u'-' + rawValue(appearance_) + u".png"_s))) ++written_;
  }

  QDir output_;
  VexloSettingsAppearance appearance_;
  int written_ = 0;
};

}  // namespace

int runScreenshotTour(const QString& directory) {
  QDir output(directory);
  // mkpath of "." creates the directory and any missing parents; failing that is the -1 case.
  if (!output.mkpath(u"."_s)) return -1;
  int written = 0;
  // Each appearance gets a fresh Tour and app, light first, then dark.
  for (VexloSettingsAppearance appearance : {VexloSettingsAppearance::light, VexloSettingsAppearance::dark})
    written += Tour(output, appearance).run();
  return written;
}

}  // namespace vexlo
