/*
 * Turns one preview item into a popover on the anchor and presents it before returning it. The
 * content is a fixed-width Markdown notice when the item has a message, otherwise a code view of
 * its code and formatted text.
 */
#include "ui/PreviewPopover.h"

#include "ui/Popover.h"
#include "ui/TextStyle.h"
#include "ui/VexloContentProjectTressloCodeView.h"

#include <QLabel>

namespace vexlo::PreviewPopover {

namespace {
constexpr int noticeMargin = 16;
constexpr int noticeWidth = 320;
}  // namespace

Popover* present(QWidget* anchor, const FormatItem& item) {
  QWidget* content = nullptr;
  // A message wins over code, so an item with both shows only the notice.
  if (!item.message.isEmpty()) {
    QLabel* notice = markdownLabel(item.message, TextStyle::body, QPalette::WindowText);
    notice->setContentsMargins(noticeMargin, noticeMargin, noticeMargin, noticeMargin);
    notice->setFixedWidth(noticeWidth);
    content = notice;
  } else {
    content = new VexloContentProjectTressloCodeView(item.code, item.formatted, item.size);
  }
  auto* popover = new Popover(anchor, content);
  popover->present();
  return popover;
}

}  // namespace vexlo::PreviewPopover
