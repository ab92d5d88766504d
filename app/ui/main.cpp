#include "projects/ProjectStore.h"
#include "ui/AppInfo.h"
#include "ui/DesktopWorkspace.h"
#include "ui/FileDialogChooser.h"
#include "ui/ScreenshotTour.h"
#include "ui/SingleInstance.h"
#include "ui/VexloApp.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// `--screenshots <dir>` renders the app's screens offscreen, with settings and data in a temporary place.
int screenshots(int argc, char** argv, const QString& directory) {
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.filePath(u"config"_s).toLocal8Bit());
  qputenv("XDG_DATA_HOME", home.filePath(u"data"_s).toLocal8Bit());
  // A screen large enough for the window with a preview popover beside it.
  QFile screen(home.filePath(u"screen.json"_s));
  if (screen.open(QIODevice::WriteOnly))
    screen.write(
        R"({"screens": [{"name": "shots", "x": 0, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 96}]})");
  screen.close();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
  QApplication application(argc, argv);
  const int written = vexlo::runScreenshotTour(directory);
  QTextStream(stdout) << (written < 0 ? u"cannot write to "_s + directory
                                      : QString::number(written) + u" screenshots in "_s + directory)
                      << '\n';
  return written > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication::setApplicationName(u"Vexlo"_s);
  QApplication::setOrganizationName(u"Vexlo"_s);
  for (int index = 1; index + 1 < argc; ++index)
    if (argv[index] == "--screenshots"_L1)
      return screenshots(argc, argv, QString::fromLocal8Bit(argv[index + 1]));

  QApplication application(argc, argv);
  // A second start shows the running app's window instead of starting another app and tray icon.
  const std::unique_ptr<vexlo::SingleInstance> instance =
      vexlo::SingleInstance::claim(vexlo::SingleInstance::defaultSocketPath());
  if (!instance) return EXIT_SUCCESS;
  // The desktop matches the window to its entry, and so to the installed icon and name.
  QGuiApplication::setDesktopFileName(vexlo::AppInfo::desktopFileName());
  QApplication::setWindowIcon(QIcon(u":/symbols/app-icon.svg"_s));
  QString error;
  auto store = vexlo::ProjectStore::open(vexlo::ProjectStore::defaultPath(), &error);
  if (!store) {
    QTextStream(stderr) << "vexlo: the project list cannot be opened: " << error << '\n';
    return EXIT_FAILURE;
  }
  vexlo::FileDialogChooser chooser;
  vexlo::DesktopWorkspace workspace;
  vexlo::VexloApp app(std::move(store), chooser, workspace, vexlo::LoginItem::mainApplication());
  QObject::connect(instance.get(), &vexlo::SingleInstance::activationRequested, &app,
                   &vexlo::VexloApp::showMainWindow);
  app.start();
  return application.exec();
}
