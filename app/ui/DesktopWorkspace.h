#pragma once

#include "platform/SystemWorkspace.h"

namespace vexlo {

// The system workspace, with URLs opened through Qt's desktop services so that the desktop session's own
// handlers (mail client, browser) receive them, and files shown through the desktop's file manager service.
class DesktopWorkspace : public SystemWorkspace {
 public:
  bool open(const QUrl& url) override;
  // Asks the freedesktop file manager service to select the file; without one, opens its folder.
  bool revealInFileManager(const QString& path) override;
};

}  // namespace vexlo
