#pragma once

namespace vexlo {

// Whether the desktop blends translucent windows: always on Wayland; on X11 only while a compositing
// manager runs. Without one, a translucent window shows black where it is clear.
bool desktopCompositingActive();

}  // namespace vexlo
