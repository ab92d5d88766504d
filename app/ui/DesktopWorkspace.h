#pragma once

#include "platform/SystemWorkspace.h"

namespace vexlo {

// The system workspace, with URLs opened through Qt's desktop services so that the desktop session's own
// handlers (mail client, browser) receive them.
class DesktopWorkspace : public SystemWorkspace {
 public:
  bool open(const QUrl& url) override;
};

}  // namespace vexlo
