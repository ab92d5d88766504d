#include "ui/VexloContentProjectTressloView.h"

#include "projects/XcodeProject.h"
#include "ui/RoundedBox.h"
#include "ui/SymbolView.h"
#include "ui/TextStyle.h"
#include "ui/VexloContentProjectTressloBottomView.h"
#include "ui/VexloContentProjectTressloConfigRulesView.h"
#include "ui/VexloContentProjectTressloEditorFactory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int screenSideMargin = 20;
constexpr int screenTopMargin = 10;
constexpr int cardSpacing = 10;
constexpr int cardPadding = 10;
constexpr int cardMinimumHeight = 40;
constexpr int noticeSymbolSize = 28;
constexpr int noticeSpacing = 12;
}  // namespace

VexloContentProjectTressloView::VexloContentProjectTressloView(XcodeProject& project, Workspace& workspace,
                                                               FileChooser& fileChooser, QWidget* parent)
    : QWidget(parent),
      project_(project),
      readError_(new RoundedBox(this)),
      readErrorDetail_(new QLabel(readError_)),
      scroll_(new QScrollArea(this)),
      cardsLayout_(nullptr),
      bottom_(new VexloContentProjectTressloBottomView(project, workspace, fileChooser, this)) {
  auto* noticeLayout = new QHBoxLayout(readError_);
  noticeLayout->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
  noticeLayout->setSpacing(noticeSpacing);
  noticeLayout->addWidget(
      new SymbolView(u"exclamationmark.triangle"_s, noticeSymbolSize, QPalette::Dark, readError_));
  auto* noticeText = new QVBoxLayout;
  noticeText->addWidget(markdownLabel(u"The **`.tresslo`** file could not be read."_s, TextStyle::body,
                                      QPalette::WindowText, readError_));
  readErrorDetail_->setForegroundRole(QPalette::Dark);
  readErrorDetail_->setWordWrap(true);
  readErrorDetail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  noticeText->addWidget(readErrorDetail_);
  noticeLayout->addLayout(noticeText, 1);

  auto* cardsArea = new QWidget;
  cardsLayout_ = new QVBoxLayout(cardsArea);
  cardsLayout_->setContentsMargins(screenSideMargin, screenTopMargin, screenSideMargin, screenTopMargin);
  cardsLayout_->setSpacing(cardSpacing);
  cardsLayout_->insertWidget(0, readError_);
  for (ConfigKey key : allConfigKeys) {
    Card card;
    card.box = new RoundedBox(cardsArea);
    card.box->setMinimumHeight(cardMinimumHeight);
    auto* boxLayout = new QHBoxLayout(card.box);
    boxLayout->setContentsMargins(cardPadding, 0, cardPadding, 0);
    card.editor = makeConfigEditor(project_, key, card.box);
    if (card.editor) boxLayout->addWidget(card.editor);
    if (key == ConfigKey::rules)
      rulesView_ = dynamic_cast<VexloContentProjectTressloConfigRulesView*>(card.editor);
    cards_.emplace(key, card);
  }
  cardsLayout_->addStretch();
  scroll_->setWidget(cardsArea);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll_->viewport()->setBackgroundRole(QPalette::Window);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scroll_, 1);
  layout->addWidget(bottom_);

  // Return anywhere on the screen, outside a text field, asks to reset.
  auto* resetShortcut =
      new QShortcut(QKeySequence(Qt::Key_Return), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  connect(resetShortcut, &QShortcut::activated, bottom_, &VexloContentProjectTressloBottomView::confirmReset);
  connect(&project_, &XcodeProject::updatedAtChanged, this, &VexloContentProjectTressloView::showReadError);
  showReadError();
  arrangeCards();
}

void VexloContentProjectTressloView::setSearch(const QString& search) {
  if (search == search_) return;
  search_ = search;
  if (rulesView_) rulesView_->setSearch(search);
  arrangeCards();
}

QList<ConfigKey> VexloContentProjectTressloView::shownKeys() const {
  QList<ConfigKey> keys;
  for (const auto& [key, entry] : project_.config().entries(search_)) keys.append(key);
  return keys;
}

VexloContentProjectTressloConfigEditor* VexloContentProjectTressloView::editor(ConfigKey key) const {
  return cards_.at(key).editor;
}

void VexloContentProjectTressloView::showReadError() {
  const std::optional<QString>& error = project_.config().readError();
  readError_->setVisible(error.has_value());
  readErrorDetail_->setText(error.value_or(QString()));
}

void VexloContentProjectTressloView::arrangeCards() {
  const QList<ConfigKey> shown = shownKeys();
  for (auto& [key, card] : cards_) {
    cardsLayout_->removeWidget(card.box);
    card.box->setVisible(shown.contains(key));
  }
  // After the read-error notice, before the closing stretch.
  int position = 1;
  for (ConfigKey key : shown) cardsLayout_->insertWidget(position++, cards_.at(key).box);
}

}  // namespace vexlo
