/*
 * Returns the app's fixed facts: the version from the application object, the build number, its
 * links, and build-configured values for the update feed, signing key and application id.
 */
#include "ui/AppInfo.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace vexlo::AppInfo {

QString version() {
  const QString version = QCoreApplication::applicationVersion();
  // Falls back to 1.0 when the application version was never set.
  return version.isEmpty() ? u"1.0"_s : version;
}

QString buildNumber() { return u"20250101"_s; }

QString versionBuildKey() { return version() + u'-' + buildNumber(); }

QString supportEmailAddress() { return u"support@vexlo.app"_s; }
QUrl documentationURL() { return QUrl(u"https://vexlo.app/docs"_s); }
QUrl feedbackURL() { return QUrl(u"https://vexlo.app/feedback"_s); }
QUrl engineURL() { return QUrl(u"https://tresslo.dev"_s); }
QString engineLinkLabel() { return u"tresslo (1.0.0)"_s; }

// StrictMode makes a malformed configured address give an invalid URL instead of one Qt repaired.
QUrl updateFeedURL() { return QUrl(QStringLiteral(VEXLO_UPDATE_FEED_URL), QUrl::StrictMode); }
// The key is configured as Base64 text and decoded to raw bytes here.
QByteArray updatePublicKey() { return QByteArray::fromBase64(VEXLO_UPDATE_PUBLIC_KEY); }

QString desktopFileName() { return QStringLiteral(VEXLO_APP_ID); }

QString analyticsAppID() { return u"6A1F2C3E-8B4D-4E5F-9A7B-1C2D3E4F5A6B"_s; }
QString analyticsNamespace() { return u"app.vexlo"_s; }

}  // namespace vexlo::AppInfo
