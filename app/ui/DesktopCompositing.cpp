/*
 * Reports whether translucent windows will be blended. On Wayland it decides by platform name; on
 * X11 it asks the server whether the compositing-manager selection has an owner.
 */
#include "ui/DesktopCompositing.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace vexlo {

bool desktopCompositingActive() {
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QLatin1String("wayland"))) return true;
  // Any other platform, or no GUI application at all, yields no X11 connection and counts as not
  // compositing.
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* connection = x11->connection();
  // A compositing manager owns the selection _NET_WM_CM_S<screen> (the EWMH convention); Qt uses screen 0.
  const std::string name = "_NET_WM_CM_S0";
  // The second argument is 1, so the atom is only looked up and never created on the server.
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.c_str()), nullptr);
  if (!atom) return false;
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
  const bool owned = owner && owner->owner != XCB_NONE;
  // xcb allocates both replies and they are released with free; free on a null owner reply does
  // nothing.
  std::free(owner);
  std::free(atom);
  return owned;
}

}  // namespace vexlo
