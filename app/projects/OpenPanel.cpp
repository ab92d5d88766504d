/*
 * Shows a file chooser limited to the Xcode project and workspace package kinds, and turns the
 * first chosen URL into a new project named after its last path component and created now.
 */
#include "projects/OpenPanel.h"

#include "platform/FileChooser.h"
#include "projects/ProjectLocation.h"

using namespace Qt::StringLiterals;

namespace vexlo {

void OpenPanel::open(Completion completion) {
  FileChooserRequest request;
  request.title = u"Add a Xcode Project File"_s;
  request.allowedPackageExtensions = {rawValue(XcodeProjectKind::xcodeproj),
                                      rawValue(XcodeProjectKind::xcworkspace)};
  chooser_.choose(request, [completion = std::move(completion)](const QList<QUrl>& chosen) {
    // An empty completion is allowed; the choice is then dropped.
    if (!completion) return;
    if (chosen.isEmpty()) {
      completion(nullptr);
      return;
    }
    // Only the first URL is used when several come back.
    const QUrl& url = chosen.first();
    completion(std::make_unique<XcodeProject>(QUuid::createUuid(), lastPathComponent(url),
                                              QDateTime::currentDateTime(), url));
  });
}

}  // namespace vexlo
