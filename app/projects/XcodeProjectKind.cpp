/*
 * Maps project kinds to their raw names, and a location's extension back to a kind. Both
 * directions use one table of the three kinds and their names.
 */
#include "projects/XcodeProjectKind.h"

#include <QFileInfo>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

constexpr std::array<std::pair<XcodeProjectKind, QStringView>, 3> rawValues{{
    {XcodeProjectKind::unknown, u"unknown"},
    {XcodeProjectKind::xcodeproj, u"xcodeproj"},
    {XcodeProjectKind::xcworkspace, u"xcworkspace"},
}};

}  // namespace

QString rawValue(XcodeProjectKind kind) {
  for (const auto& [candidate, raw] : rawValues) {
    // A kind missing from the table yields an empty string.
    if (candidate == kind) return raw.toString();
  }
  return {};
}

XcodeProjectKind projectKind(const QUrl& url) {
  if (url.isEmpty()) return XcodeProjectKind::unknown;
  // The trailing slash is stripped first because a package is a folder. For "/a/App.xcworkspace/",
  // the path then ends in "App.xcworkspace" and the suffix is "xcworkspace". Only the text after
  // the last dot counts.
  const QString extension = QFileInfo(url.adjusted(QUrl::StripTrailingSlash).path()).suffix().toLower();
  for (const auto& [kind, raw] : rawValues) {
    if (kind != XcodeProjectKind::unknown && raw == extension) return kind;
  }
  return XcodeProjectKind::unknown;
}

}  // namespace vexlo
