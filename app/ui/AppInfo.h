#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace vexlo {

// What the app says about itself: version, addresses and identifiers, each kept once.
namespace AppInfo {

QString version();
QString buildNumber();
// The settings key under which the launch-at-login offer is remembered: "1.0-20250101".
QString versionBuildKey();

QString supportEmailAddress();
QUrl documentationURL();
QUrl feedbackURL();
// The formatter engine's project page, linked from the project screen.
QUrl engineURL();
// The label of that link, naming the engine's version.
QString engineLinkLabel();

// The release feed and the Ed25519 public key its packages are signed with, as the build was configured;
// empty when the build has none.
QUrl updateFeedURL();
QByteArray updatePublicKey();

// The freedesktop application id, which names the desktop entry, the icon and the AppStream metadata.
QString desktopFileName();

QString analyticsAppID();
QString analyticsNamespace();

}  // namespace AppInfo
}  // namespace vexlo
