// Times the app's start with a store of many projects: from the start of main to the main window on screen,
// and to every project's watchers and configuration being loaded. Runs in Qt's test locations, on a store
// and projects of its own in a temporary folder.
#include "platform/UserDefaults.h"
#include "projects/ProjectStore.h"
#include "ui/AppInfo.h"
#include "ui/DesktopWorkspace.h"
#include "ui/FileDialogChooser.h"
#include "ui/VexloApp.h"
#include "ui/VexloMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>

#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;

namespace {

// The number of projects used when no count is given on the command line.
constexpr int defaultProjectCount = 50;

// Each project gets its own folder, holding an .xcodeproj directory and a .tresslo configuration,
// and is then added to the store.
void fillStore(const QString& storePath, const QTemporaryDir& folder, int count) {
  auto store = vexlo::ProjectStore::open(storePath);
  for (int index = 0; index < count; ++index) {
    // The index is zero-padded to two digits: index 7 gives Project07, and from 100 on the names
    // grow to three digits.
    const QString name = u"Project%1"_s.arg(index, 2, 10, QChar(u'0'));
    const QString directory = folder.filePath(name);
    QDir().mkpath(directory + u'/' + name + u".xcodeproj"_s);
    QFile configuration(directory + u"/.tresslo"_s);
    // If the configuration file cannot be opened it is simply not written, and the project is
    // still added.
    if (configuration.open(QIODevice::WriteOnly))
      configuration.write(R"({"indentation": {"spaces": 4}, "lineLength": 120, "version": 1})");
    store->add(std::make_unique<vexlo::XcodeProject>(
        QUuid::createUuid(), name + u".xcodeproj"_s, QDateTime::currentDateTime(),
        QUrl::fromLocalFile(directory + u'/' + name + u".xcodeproj"_s)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // atoi yields 0 for a non-numeric argument, which fills the store with no projects.
  const int count = argc > 1 ? std::atoi(argv[1]) : defaultProjectCount;
  // Test mode redirects Qt's standard locations, so the run uses its own settings and data paths.
  QStandardPaths::setTestModeEnabled(true);
  QTemporaryDir folder;
  const QString storePath = folder.filePath(u"projects.sqlite"_s);
  {
    // This bare application object exists only while the store is filled and is destroyed before
    // timing starts, because Qt allows one application instance at a time.
    QCoreApplication setup(argc, argv);
    fillStore(storePath, folder, count);
  }

  QElapsedTimer clock;
  clock.start();
  // Processor time is measured next to wall time, so the output can show how much of the wait was
  // actual work.
  const std::clock_t processorStart = std::clock();
  QApplication application(argc, argv);
  vexlo::UserDefaults::standard().setValue(vexlo::AppInfo::versionBuildKey(), false);
  vexlo::FileDialogChooser chooser;
  vexlo::DesktopWorkspace workspace;
  vexlo::VexloApp app(vexlo::ProjectStore::open(storePath), chooser, workspace,
                      vexlo::LoginItem(u"VexloStartupTimer"_s, QApplication::applicationFilePath()));
  app.start();
  QWindow* window = app.mainWindow()->windowHandle();
  // The window handle may be null until the window is created, so events are pumped until it
  // exists and is exposed.
  while (!window || !window->isExposed()) {
    QApplication::processEvents();
    window = app.mainWindow()->windowHandle();
  }
  // repaint draws synchronously, so the measured time includes the first paint and not only the
  // exposure.
  app.mainWindow()->repaint();
  const qint64 shown = clock.nsecsElapsed();
  const double shownProcessor = double(std::clock() - processorStart) * 1000 / CLOCKS_PER_SEC;
  // Loading counts as finished once every project in the store has a watcher URL.
  const auto allLoaded = [&app] {
    for (const vexlo::XcodeProject* project : app.store().projects())
      if (!project->tressloWatcherURL()) return false;
    return true;
  };
  while (!allLoaded()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const qint64 loaded = clock.nsecsElapsed();
  // Nanoseconds divided by 1e6 are printed as milliseconds.
  QTextStream(stdout) << count << " projects: main window shown after " << shown / 1e6 << " ms ("
                      << shownProcessor << " ms of processor time), configurations loaded after "
                      << loaded / 1e6 << " ms\n";
  return EXIT_SUCCESS;
}
