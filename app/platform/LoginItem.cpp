#include "platform/LoginItem.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

// The Exec key takes a quoted argument, whose quoting backslashes are then escaped once more as in every
// string value of the file; a literal percent sign is doubled.
QString execValue(const QString& executablePath) {
  QString quoted;
  for (const QChar character : executablePath) {
    if (character == u'"' || character == u'`' || character == u'$' || character == u'\\') quoted += u'\\';
    quoted += character;
  }
  return u'"' + quoted.replace(u'\\', u"\\\\"_s).replace(u'%', u"%%"_s) + u'"';
}

// Keys that mean the desktop must not start the entry.
bool isSwitchedOff(const QString& line) {
  const QString setting = line.trimmed();
  return setting == u"Hidden=true" || setting == u"X-GNOME-Autostart-enabled=false";
}

}  // namespace

LoginItem::LoginItem(const QString& applicationName, const QString& executablePath)
    : applicationName_(applicationName),
      executablePath_(executablePath),
      entryPath_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/autostart/"_s +
                 applicationName + u".desktop"_s) {}

LoginItem LoginItem::mainApplication() {
  return LoginItem(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath());
}

LoginItem::Status LoginItem::status() const {
  QFile entry(entryPath_);
  if (!entry.open(QIODevice::ReadOnly)) return Status::notRegistered;
  const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
  return std::ranges::any_of(lines, isSwitchedOff) ? Status::notRegistered : Status::enabled;
}

bool LoginItem::registerApplication() {
  const QString entry = u"[Desktop Entry]\nType=Application\nName="_s + applicationName_ + u"\nExec="_s +
                        execValue(executablePath_) + u"\nX-GNOME-Autostart-enabled=true\n"_s;
  return QDir().mkpath(QFileInfo(entryPath_).path()) && writeFileAtomically(entryPath_, entry.toUtf8());
}

bool LoginItem::unregisterApplication() { return !QFile::exists(entryPath_) || QFile::remove(entryPath_); }

}  // namespace vexlo
