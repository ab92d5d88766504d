#pragma once

#include "model/FormatItem.h"

class QWidget;

namespace vexlo {

class Popover;

// The popover of an information button: the preview's notice as Markdown, or its code view.
namespace PreviewPopover {

Popover* present(QWidget* anchor, const FormatItem& item);

}  // namespace PreviewPopover
}  // namespace vexlo
