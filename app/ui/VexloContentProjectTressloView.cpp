/*
 * Builds the configuration screen for one project: a notice box at the top, a scrolled column with
 * one card per configuration key, and the bottom bar. Every card and its editor is created once in
 * the constructor. arrangeCards then takes the cards out of the layout and inserts the ones that
 * match the search, in the order the configuration returns them. showNotice runs at start and on
 * every updatedAtChanged of the project. setSearch passes the text on to the rules editor before
 * rearranging the cards.
 */
#include "ui/VexloContentProjectTressloView.h"

#include "projects/XcodeProject.h"
#include "ui/MarkdownButton.h"
#include "ui/RoundedBox.h"
#include "ui/SymbolView.h"
#include "ui/TextStyle.h"
#include "ui/VexloContentProjectTressloBottomView.h"
#include "ui/VexloContentProjectTressloConfigRulesView.h"
#include "ui/VexloContentProjectTressloEditorFactory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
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

// cardsLayout_ starts as null and is set in the body, because the widget it lays out is created
// there.
VexloContentProjectTressloView::VexloContentProjectTressloView(XcodeProject& project, Workspace& workspace,
                                                               FileChooser& fileChooser, QWidget* parent)
    : QWidget(parent),
      project_(project),
      notice_(new RoundedBox(this)),
      noticeTitle_(markdownLabel(QString(), TextStyle::body, QPalette::WindowText, notice_)),
      noticeDetail_(new QLabel(notice_)),
      scroll_(new QScrollArea(this)),
      cardsLayout_(nullptr),
      bottom_(new VexloContentProjectTressloBottomView(project, workspace, fileChooser, this)) {
  auto* noticeLayout = new QHBoxLayout(notice_);
  noticeLayout->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
  noticeLayout->setSpacing(noticeSpacing);
  noticeLayout->addWidget(
      new SymbolView(u"exclamationmark.triangle"_s, noticeSymbolSize, QPalette::Dark, notice_));
  auto* noticeText = new QVBoxLayout;
  noticeText->addWidget(noticeTitle_);
  noticeDetail_->setForegroundRole(QPalette::Dark);
  noticeDetail_->setWordWrap(true);
  noticeDetail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  noticeText->addWidget(noticeDetail_);
  noticeLayout->addLayout(noticeText, 1);

  auto* cardsArea = new QWidget;
  cardsLayout_ = new QVBoxLayout(cardsArea);
  cardsLayout_->setContentsMargins(screenSideMargin, screenTopMargin, screenSideMargin, screenTopMargin);
  cardsLayout_->setSpacing(cardSpacing);
  // The notice sits at index 0, which is why arrangeCards inserts cards from position 1.
  cardsLayout_->insertWidget(0, notice_);
  for (ConfigKey key : allConfigKeys) {
    Card card;
    card.box = new RoundedBox(cardsArea);
    // A card is never squeezed below its content, so an opened list grows it and the screen scrolls; a
    // fixed minimum height would override that and clip the list.
    card.box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* boxLayout = new QHBoxLayout(card.box);
    boxLayout->setContentsMargins(cardPadding, 0, cardPadding, 0);
    // The strut sets a minimum height of 40 without fixing it, so the layout can still grow the
    // card to fit an open list.
    boxLayout->addStrut(cardMinimumHeight);
    // The editor can be null, which leaves the card empty.
    card.editor = makeConfigEditor(project_, key, card.box);
    if (card.editor) boxLayout->addWidget(card.editor);
    if (key == ConfigKey::rules)
      rulesView_ = dynamic_cast<VexloContentProjectTressloConfigRulesView*>(card.editor);
    cards_.emplace(key, card);
  }
  // The stretch comes last, so the cards stay packed at the top when they are shorter than the
  // viewport.
  cardsLayout_->addStretch();
  scroll_->setWidget(cardsArea);
  // With a resizable widget, the card column follows the viewport's width and only scrolls
  // vertically.
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll_->viewport()->setBackgroundRole(QPalette::Window);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scroll_, 1);
  layout->addWidget(bottom_);

  connect(&project_, &XcodeProject::updatedAtChanged, this, &VexloContentProjectTressloView::showNotice);
  showNotice();
  // The notice is set before the first arrangement, and both run once here before any signal
  // arrives.
  arrangeCards();
}

void VexloContentProjectTressloView::setSearch(const QString& search) {
  // An unchanged search returns early, so the cards are not rebuilt.
  if (search == search_) return;
  search_ = search;
  if (rulesView_) rulesView_->setSearch(search);
  arrangeCards();
}

QList<ConfigKey> VexloContentProjectTressloView::shownKeys() const {
  QList<ConfigKey> keys;
  // entries(search_) decides both which keys are shown and the order they appear in.
  for (const auto& [key, entry] : project_.config().entries(search_)) keys.append(key);
  return keys;
}

VexloContentProjectTressloConfigEditor* VexloContentProjectTressloView::editor(ConfigKey key) const {
  // at() throws for a key with no card; the editor returned can be null.
  return cards_.at(key).editor;
}

// A file that cannot be read cannot be edited: its cards are disabled and the reader's reason is shown. A
// change that was not saved because the file changed outside the app is explained the same way.
void VexloContentProjectTressloView::showNotice() {
  const std::optional<QString>& error = project_.config().readError();
  const QString& outsideChange = project_.outsideChangeNotice();
  // The notice shows when either a read error or an outside-change message is present; a read
  // error takes the title and detail.
  notice_->setVisible(error || !outsideChange.isEmpty());
  noticeTitle_->setText(error ? u"The **`.tresslo`** file could not be read."_s
                              : u"The **`.tresslo`** file was changed outside Vexlo."_s);
  noticeDetail_->setText(error ? *error : outsideChange);
  // Only a read error disables the cards and the reset button. An outside change leaves them
  // editable.
  for (auto& [key, card] : cards_) card.box->setEnabled(!error);
  bottom_->resetButton()->setEnabled(!error);
}

void VexloContentProjectTressloView::arrangeCards() {
  const QList<ConfigKey> shown = shownKeys();
  for (auto& [key, card] : cards_) {
    // Every card is removed from the layout before the shown ones are inserted again. Hidden cards
    // stay children of the card column.
    cardsLayout_->removeWidget(card.box);
    card.box->setVisible(shown.contains(key));
  }
  // After the read-error notice, before the closing stretch.
  int position = 1;
  // For example, if shown is [a, b], a goes to position 1 and b to position 2, both after the
  // notice and before the stretch.
  for (ConfigKey key : shown) cardsLayout_->insertWidget(position++, cards_.at(key).box);
}

}  // namespace vexlo
