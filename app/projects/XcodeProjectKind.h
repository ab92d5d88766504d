#pragma once

#include <QString>
#include <QUrl>

namespace vexlo {

enum class XcodeProjectKind { unknown, xcodeproj, xcworkspace };

QString rawValue(XcodeProjectKind kind);

// Decided by the lower-cased extension of the location; no location, or any other extension, is unknown.
XcodeProjectKind projectKind(const QUrl& url);

}  // namespace vexlo
