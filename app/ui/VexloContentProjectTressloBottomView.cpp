/*
 * A bottom bar for one Xcode project. It holds a help link that opens the engine's web page
 * through the workspace, a button to preview a file, and a button that resets the configuration
 * after a destructive alert. It paints its own background and top divider.
 */
#include "ui/VexloContentProjectTressloBottomView.h"

#include "platform/Workspace.h"
#include "projects/XcodeProject.h"
#include "ui/Alert.h"
#include "ui/AppInfo.h"
#include "ui/FilePreviewLauncher.h"
#include "ui/MarkdownButton.h"
#include "ui/Symbols.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int barHeight = 32;
constexpr int barPadding = 10;
constexpr int linkSymbolSize = 20;
}  // namespace

VexloContentProjectTressloBottomView::VexloContentProjectTressloBottomView(XcodeProject& project,
                                                                           Workspace& workspace,
                                                                           FileChooser& fileChooser,
                                                                           QWidget* parent)
    : QWidget(parent),
      project_(project),
      resetButton_(new MarkdownButton(u"Reset `tresslo`"_s, this)),
      previewFileButton_(new QPushButton(u"Preview a File…"_s, this)) {
  auto* link = new QToolButton(this);
  link->setAutoRaise(true);
  link->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  link->setIcon(Symbols::icon(u"questionmark.circle"_s));
  link->setIconSize(QSize(linkSymbolSize, linkSymbolSize));
  link->setText(AppInfo::engineLinkLabel());
  link->setFixedHeight(barHeight);
  link->setCursor(Qt::PointingHandCursor);
  // The workspace is captured by reference, so it has to outlive this view.
  connect(link, &QToolButton::clicked, this, [&workspace] { workspace.open(AppInfo::engineURL()); });

  auto* layout = new QHBoxLayout(this);
  // The vertical padding is half the horizontal: 10 at the sides, 5 above and below.
  layout->setContentsMargins(barPadding, barPadding / 2, barPadding, barPadding / 2);
  layout->addWidget(link);
  // The stretch pushes both buttons to the right end and leaves the link at the left.
  layout->addStretch();
  layout->addWidget(previewFileButton_);
  layout->addWidget(resetButton_);
  // fileChooser is captured by reference as well, so it too has to outlive this view.
  connect(previewFileButton_, &QPushButton::clicked, this,
          [this, &fileChooser] { choosePreviewFile(project_, fileChooser, this); });
  connect(resetButton_, &QPushButton::clicked, this, &VexloContentProjectTressloBottomView::confirmReset);
}

void VexloContentProjectTressloBottomView::confirmReset() {
  // Cancel carries no action, so only Reset changes anything.
  Alert::show(
      this, u"Reset Configuration & Rules?"_s,
      u"All configuration and rules will return to their defaults.\n\nThis action cannot be undone."_s,
      {{u"Cancel"_s, Alert::Role::cancel, {}}, {u"Reset"_s, Alert::Role::destructive, [this] {
                                                  // The reset and the save run together, in this
                                                  // order, only when Reset is chosen.
                                                  project_.resetConfig();
                                                  project_.saveConfig();
                                                }}});
}

// A bar material: a shade off the window colour with a divider along the top.
void VexloContentProjectTressloBottomView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::AlternateBase));
  // darker(115) divides Midlight's brightness by 1.15 to make the divider.
  painter.setPen(palette().color(QPalette::Midlight).darker(115));
  painter.drawLine(rect().topLeft(), rect().topRight());
}

}  // namespace vexlo
