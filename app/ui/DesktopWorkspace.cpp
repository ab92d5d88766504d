/*
 * Opens URLs through Qt's desktop services. Files are revealed by an asynchronous D-Bus call to
 * the freedesktop file manager service, falling back to the base workspace when there is no
 * session bus or the call fails.
 */
#include "ui/DesktopWorkspace.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>

using namespace Qt::StringLiterals;

namespace vexlo {

bool DesktopWorkspace::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool DesktopWorkspace::revealInFileManager(const QString& path) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return Workspace::revealInFileManager(path);
  QDBusMessage showItems =
      QDBusMessage::createMethodCall(u"org.freedesktop.FileManager1"_s, u"/org/freedesktop/FileManager1"_s,
                                     u"org.freedesktop.FileManager1"_s, u"ShowItems"_s);
  // ShowItems takes a list of file URIs and a startup id, which is sent empty.
  showItems << QStringList(QUrl::fromLocalFile(path).toString()) << QString();
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(showItems));
  // The watcher is its own connection context and is deleted after finishing. The lambda captures
  // this, so the workspace has to outlive the pending call.
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [this, path](QDBusPendingCallWatcher* call) {
    if (call->isError()) Workspace::revealInFileManager(path);
    call->deleteLater();
  });
  // Returns true as soon as the call is sent, before the file manager answers; a later failure
  // reaches only the fallback.
  return true;
}

}  // namespace vexlo
