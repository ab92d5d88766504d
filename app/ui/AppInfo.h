#pragma once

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

QString analyticsAppID();
QString analyticsNamespace();

}  // namespace AppInfo
}  // namespace vexlo
