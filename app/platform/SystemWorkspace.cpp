/*
 * Implements Workspace on Linux. URLs are handed to xdg-open as a detached process. Running
 * applications are found by matching /proc/<pid>/comm against a table that maps bundle identifiers
 * to process names. Only numeric /proc entries owned by the current user are considered, and
 * termination re-reads the name just before sending SIGKILL.
 */
#include "platform/SystemWorkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <signal.h>
#include <unistd.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

// The kernel keeps the first 15 bytes of a process name.
constexpr qsizetype processNameLength = 15;

QString processName(qint64 processIdentifier) {
  QFile name(u"/proc/%1/comm"_s.arg(processIdentifier));
  if (!name.open(QIODevice::ReadOnly)) return {};
  // comm ends in a newline, which trimmed() removes. A process that is gone or unreadable gives an
  // empty string.
  return QString::fromUtf8(name.readAll()).trimmed();
}

}  // namespace

const SystemWorkspace::ProcessNames& SystemWorkspace::processNames() {
  static const ProcessNames names{
      {u"com.apple.dt.Xcode"_s, {u"Xcode"_s}},
      {u"com.apple.systempreferences"_s, {u"gnome-control-center"_s, u"systemsettings"_s}},
  };
  return names;
}

bool SystemWorkspace::open(const QUrl& url) {
  return QProcess::startDetached(u"xdg-open"_s, {url.toString(QUrl::FullyEncoded)});
}

QList<RunningApplication> SystemWorkspace::runningApplications(const QString& bundleIdentifier) const {
  QStringList wanted;
  // Names are cut to 15 characters to match what comm holds, so "gnome-control-center" becomes
  // "gnome-control-c".
  for (const QString& name : names_.value(bundleIdentifier)) wanted.append(name.left(processNameLength));
  QList<RunningApplication> running;
  if (wanted.isEmpty()) return running;
  const QFileInfoList processes = QDir(u"/proc"_s).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QFileInfo& process : processes) {
    bool isProcess = false;
    const qint64 processIdentifier = process.fileName().toLongLong(&isProcess);
    if (!isProcess || process.ownerId() != ::getuid()) continue;
    const QString name = processName(processIdentifier);
    if (wanted.contains(name)) running.append({bundleIdentifier, processIdentifier, name});
  }
  // Sorting by process number gives a stable order instead of directory order.
  std::ranges::sort(running, {}, &RunningApplication::processIdentifier);
  return running;
}

bool SystemWorkspace::forceTerminate(const RunningApplication& application) {
  // The process may have ended and its number been given to another since it was found.
  if (processName(application.processIdentifier) != application.processName) return false;
  // SIGKILL cannot be caught or ignored. kill() returns nonzero, for instance, when permission is
  // denied or the process is gone.
  return ::kill(pid_t(application.processIdentifier), SIGKILL) == 0;
}

}  // namespace vexlo
