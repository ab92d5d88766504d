#pragma once

#include <QString>

namespace vexlo {

// Renders the main window's states and the settings pages, in light and in dark, to PNG files in
// `directory`. Runs on its own temporary store, settings and project, so nothing of the user's is touched;
// the caller points the settings directories somewhere temporary before the application starts.
// Returns the number of files written, or -1 when the directory cannot be made.
int runScreenshotTour(const QString& directory);

}  // namespace vexlo
