#pragma once

#include <QString>
#include <QUrl>

namespace vexlo {

// "App.xcodeproj" for /a/App/App.xcodeproj, with or without a trailing slash.
QString lastPathComponent(const QUrl& url);

// The ".tresslo" file in the directory that holds the project package: /a/App/.tresslo for
// /a/App/App.xcodeproj. No location gives no location.
QUrl tressloLocation(const QUrl& projectURL);

}  // namespace vexlo
