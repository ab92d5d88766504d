/*
 * Shows the rules entry of one project's configuration as a list that opens and closes. The
 * chevron flips expanded_ and setSearch stores a filter; both then call display(), which asks
 * shownRules which rows to show and copies the local rules_ map into their widgets. Rows are built
 * once, on the first display that has something to show, and kept in rows_ by rule. Toggling a
 * row's checkbox or switch goes through write, which changes the entry, mirrors the change into
 * rules_ and commits; refresh re-reads the whole map from the entry. The info button opens a
 * preview popover, held by a QPointer so presentedRule reports nothing once the popover is gone.
 */
#include "ui/VexloContentProjectTressloConfigRulesView.h"

#include "ui/ElidedLabel.h"
#include "ui/Popover.h"
#include "model/Format.h"
#include "ui/PreviewPopover.h"
#include "ui/RoundedBox.h"
#include "ui/SymbolButton.h"
#include "ui/ToggleSwitch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace vexlo {

namespace {
constexpr int headerHeight = 40;
// The chevron's symbol and its frame are the same size.
constexpr int chevronSize = 18;
constexpr int headerSpacing = 8;
constexpr int boxPadding = 8;
constexpr int ruleRowPadding = 4;
constexpr int ruleRowSpacing = 8;
// The info symbol is drawn inside a slightly larger frame: 20 inside 24.
constexpr int infoSymbolSize = 20;
constexpr int infoFrame = 24;
constexpr int listBottomMargin = 10;
}  // namespace

// rules_ starts as a copy of the entry's rules, and expanded_ starts false, which is why the
// chevron is made pointing right.
VexloContentProjectTressloConfigRulesView::VexloContentProjectTressloConfigRulesView(XcodeProject& project,
                                                                                     QWidget* parent)
    : VexloContentProjectTressloConfigEditor(project, ConfigKey::rules, parent),
      rules_(entry<ConfigValueRules>()->rules),
      chevron_(symbolButton(u"chevron.right"_s, chevronSize, chevronSize, this)),
      box_(new RoundedBox(this)),
      rowsLayout_(new QVBoxLayout(box_)) {
  auto* header = new QWidget(this);
  header->setMinimumHeight(headerHeight);
  auto* headerLayout = new QHBoxLayout(header);
  headerLayout->setContentsMargins(0, 0, 0, 0);
  headerLayout->setSpacing(headerSpacing);
  headerLayout->addWidget(chevron_);
  headerLayout->addWidget(new ElidedLabel(title(ConfigKey::rules), header), 1);
  // This is the padding inside the rounded box; the rows themselves are packed with no spacing
  // between them.
  rowsLayout_->setContentsMargins(boxPadding, boxPadding, boxPadding, boxPadding);
  rowsLayout_->setSpacing(0);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(header);
  layout->addWidget(box_);
  layout->addSpacing(listBottomMargin);
  connect(chevron_, &QToolButton::clicked, this, [this] { setExpanded(!expanded_); });
  // This first display hides the box while the list is closed and no search is set.
  display();
}

void VexloContentProjectTressloConfigRulesView::setSearch(const QString& search) {
  search_ = search;
  display();
}

void VexloContentProjectTressloConfigRulesView::setExpanded(bool expanded) {
  expanded_ = expanded;
  display();
}

QList<RuleKey> VexloContentProjectTressloConfigRulesView::shownRules() const {
  QList<RuleKey> shown;
  // A closed list with no search shows nothing. A non-empty search lists every rule that matches,
  // whether or not the list is open; for example, with the list closed and the search set to "x",
  // the matching rules are still listed.
  if (!expanded_ && search_.isEmpty()) return shown;
  for (RuleKey rule : allRuleKeys)
    if (search_.isEmpty() || matches(rule, search_)) shown.append(rule);
  return shown;
}

std::optional<RuleKey> VexloContentProjectTressloConfigRulesView::presentedRule() const {
  // The QPointer becomes null once the popover is deleted, so the last rule stored in
  // presentedRule_ is no longer reported.
  return popover_ ? presentedRule_ : std::nullopt;
}

void VexloContentProjectTressloConfigRulesView::refresh() {
  // Any local flags are replaced by what the entry now holds.
  rules_ = entry<ConfigValueRules>()->rules;
  display();
}

void VexloContentProjectTressloConfigRulesView::display() {
  // The chevron is hidden while a search is set, because search results are listed whether or not
  // the list is open.
  chevron_->setVisible(search_.isEmpty());
  setSymbol(chevron_, expanded_ ? u"chevron.down"_s : u"chevron.right"_s);
  const QList<RuleKey> shown = shownRules();
  box_->setVisible(!shown.isEmpty());
  // Returning here before buildRows means no row widgets exist until something is first shown.
  if (shown.isEmpty()) return;
  // 43 rows are made only once the list is first opened.
  if (rows_.empty()) buildRows();
  // Every row stays in the layout in catalog order; only its visibility changes, so the rows shown
  // keep the order shownRules returns.
  for (auto& [rule, row] : rows_) {
    row.widget->setVisible(shown.contains(rule));
    // operator[] inserts a default state for a rule that is missing from rules_.
    const ConfigValueRules::RuleState state = rules_[rule];
    // The blockers stop setChecked from emitting toggled, which would otherwise call write and
    // commit during a plain redisplay.
    const QSignalBlocker onBlocker(row.on);
    const QSignalBlocker enabledBlocker(row.enabled);
    row.on->setChecked(state.on);
    row.enabled->setChecked(state.enabled);
    // The enabled switch can only be used while the rule's on box is checked.
    row.enabled->setEnabled(state.on);
  }
}

void VexloContentProjectTressloConfigRulesView::buildRows() {
  // There is one row per key in allRuleKeys, added in that order.
  for (RuleKey rule : allRuleKeys) {
    Row row;
    row.widget = new QWidget(box_);
    row.on = new QCheckBox(row.widget);
    // The checkbox gets the rule's title as its accessible name, because the visible title is a
    // separate label.
    row.on->setAccessibleName(title(rule));
    row.enabled = new ToggleSwitch(row.widget);
    row.info = symbolButton(u"info.circle"_s, infoSymbolSize, infoFrame, row.widget);
    auto* layout = new QHBoxLayout(row.widget);
    layout->setContentsMargins(0, ruleRowPadding, 0, ruleRowPadding);
    layout->setSpacing(ruleRowSpacing);
    layout->addWidget(row.on);
    layout->addWidget(new ElidedLabel(title(rule), row.widget), 1);
    layout->addWidget(row.enabled);
    layout->addWidget(row.info);
    rowsLayout_->addWidget(row.widget);
    // Each control sends only the flag it owns; the other is left as nullopt so that write keeps
    // its current value.
    connect(row.on, &QCheckBox::toggled, this, [this, rule](bool on) { write(rule, on, std::nullopt); });
    connect(row.enabled, &ToggleSwitch::toggled, this,
            [this, rule](bool enabled) { write(rule, std::nullopt, enabled); });
    connect(row.info, &QToolButton::clicked, this, [this, rule] { showPreview(rule); });
    rows_.emplace(rule, row);
  }
}

// The flag not being changed is taken from the entry, which may be newer than the editor's state.
void VexloContentProjectTressloConfigRulesView::write(RuleKey rule, std::optional<bool> on,
                                                      std::optional<bool> enabled) {
  // This is a reference into the entry, so the assignment below changes the entry itself.
  auto& entryRules = entry<ConfigValueRules>()->rules;
  const auto found = entryRules.find(rule);
  // A rule the entry does not hold is ignored: nothing changes and nothing is committed.
  if (found == entryRules.end()) return;
  ConfigValueRules::RuleState& state = found->second;
  // For example, a state of on true, enabled false, written with on false and enabled nullopt,
  // becomes on false, enabled false.
  state = {on.value_or(state.on), enabled.value_or(state.enabled)};
  rules_[rule] = state;
  // The switch is greyed out here directly, because display() does not run after a toggle.
  rows_.at(rule).enabled->setEnabled(state.on);
  // The commit follows the change to the entry.
  commit();
}

void VexloContentProjectTressloConfigRulesView::showPreview(RuleKey rule) {
  // The preview depends on the rule's enabled flag as held in rules_.
  const std::optional<FormatItem> item = Format::rulePreview(rule, rules_[rule].enabled);
  // When the rule has no preview, nothing happens and any open popover stays open.
  if (!item) return;
  // Only one preview is open at a time: the previous popover is closed first.
  if (popover_) popover_->close();
  presentedRule_ = rule;
  // The popover is anchored to the row's info button.
  popover_ = PreviewPopover::present(rows_.at(rule).info, *item);
}

}  // namespace vexlo
