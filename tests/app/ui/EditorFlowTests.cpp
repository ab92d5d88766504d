/*
 * Exercises the configuration screen end to end. Each test finds a key's editor on the fixture's
 * project screen and works its widgets as a user would. It then reads the project's .tresslo file
 * back to see what was written. Covered are stepper clamping, indentation kinds, searching and
 * opening lists, rule flags, list entries and code previews in popovers. Also covered are Return
 * and reset handling, and reloading a file another program changed or broke.
 */
#include "UiFixture.h"

#include "ui/IntegerStepper.h"
#include "tresslo/Configuration.h"
#include "ui/MarkdownButton.h"
#include "ui/Popover.h"
#include "ui/ToggleSwitch.h"
#include "ui/VexloContentProjectTressloBottomView.h"
#include "ui/VexloContentProjectTressloCodeView.h"
#include "ui/VexloContentProjectTressloConfigBoolView.h"
#include "ui/VexloContentProjectTressloConfigKeyListView.h"
#include "ui/VexloContentProjectTressloConfigNumView.h"
#include "ui/VexloContentProjectTressloConfigOptionsNumView.h"
#include "ui/VexloContentProjectTressloConfigRulesView.h"
#include "ui/VexloContentProjectTressloView.h"
#include "ui/VexloContentView.h"
#include "ui/VexloMainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

// One project, open on its configuration screen, with its file read back as JSON after every step.
class EditorFlowTest : public ProjectScreenFixture {
 protected:
  // Casts the editor the screen holds for key to the view type the test names; a missing editor or
  // a different type is recorded as a failure by the EXPECT.
  template <typename Editor>
  Editor& editor(ConfigKey key) const {
    auto* found = dynamic_cast<Editor*>(screen()->editor(key));
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // Parses the file fresh on every call, so each check sees what is on disk at that moment rather
  // than any state held by the app.
  QJsonObject file() const {
    return QJsonDocument::fromJson(readFile(project_->tressloURL().toLocalFile())).object();
  }
  // Sets the text and emits editingFinished directly, which is what makes the stepper commit here,
  // with no focus or key events needed.
  static void type(IntegerStepper* stepper, const QString& text) {
    stepper->field()->setText(text);
    emit stepper->field()->editingFinished();
  }

};

TEST_F(EditorFlowTest, SwitchingLineLengthOnWritesItAndOffRemovesIt) {
  auto& lineLength = editor<VexloContentProjectTressloConfigNumView>(ConfigKey::lineLength);
  // The stepper stays disabled while the row's checkbox is off.
  EXPECT_FALSE(lineLength.stepper()->isEnabled());

  lineLength.row()->checkBox()->click();
  // Switching the key on writes 100 even though nothing was typed.
  EXPECT_EQ(file().value(u"lineLength"_s).toInt(), 100);
  EXPECT_TRUE(lineLength.stepper()->isEnabled());

  type(lineLength.stepper(), u"120"_s);
  EXPECT_EQ(file().value(u"lineLength"_s).toInt(), 120);
  // The up button steps by one, from the typed 120 to 121.
  lineLength.stepper()->upButton()->click();
  EXPECT_EQ(file().value(u"lineLength"_s).toInt(), 121);

  lineLength.row()->checkBox()->click();
  // Switching off removes the key from the file, yet the stepper keeps its last value of 121.
  EXPECT_FALSE(file().contains(u"lineLength"_s));
  EXPECT_FALSE(lineLength.stepper()->isEnabled());
  EXPECT_EQ(lineLength.stepper()->value(), 121);
}

// The formatter refuses a file with a number outside its range, so the app never writes one.
TEST_F(EditorFlowTest, NumbersOutsideTheFormattersRangeBecomeTheNearestBoundAndGarbageIsIgnored) {
  auto& blankLines = editor<VexloContentProjectTressloConfigNumView>(ConfigKey::maximumBlankLines);
  blankLines.row()->checkBox()->click();
  // maximumBlankLines is kept within 1 to 1000: typing 0 is raised to 1 in both the file and the
  // field.
  type(blankLines.stepper(), u"0"_s);
  EXPECT_EQ(file().value(u"maximumBlankLines"_s).toInt(), 1);
  EXPECT_EQ(blankLines.stepper()->value(), 1);
  EXPECT_EQ(blankLines.stepper()->field()->text(), u"1"_s);

  // Text that is no number is dropped; the value stays 1 and the field is reset to show it.
  type(blankLines.stepper(), u"three"_s);
  EXPECT_EQ(blankLines.stepper()->value(), 1);
  EXPECT_EQ(blankLines.stepper()->field()->text(), u"1"_s);

  // Down at the lower bound stays at 1.
  blankLines.stepper()->downButton()->click();
  EXPECT_EQ(blankLines.stepper()->value(), 1);

  // 1001 is lowered to the upper bound 1000, and Up from there stays at 1000.
  type(blankLines.stepper(), u"1001"_s);
  EXPECT_EQ(file().value(u"maximumBlankLines"_s).toInt(), 1000);
  blankLines.stepper()->upButton()->click();
  EXPECT_EQ(blankLines.stepper()->value(), 1000);
  // The field shows the value formatted for the current locale, which may include a group
  // separator, so the expected text comes from QLocale too.
  EXPECT_EQ(blankLines.stepper()->field()->text(), QLocale().toString(1000));

  auto& indentation = editor<VexloContentProjectTressloConfigOptionsNumView>(ConfigKey::indentation);
  indentation.row()->checkBox()->click();
  // The indentation count has the same upper bound, 5000 becoming 1000 under the spaces key.
  type(indentation.stepper(), u"5000"_s);
  EXPECT_EQ(file().value(u"indentation"_s).toObject().value(u"spaces"_s).toInt(), 1000);
  // The written file must load through the engine's Configuration::fromJson without throwing.
  EXPECT_NO_THROW(tresslo::Configuration::fromJson(readFile(project_->tressloURL().toLocalFile()).toStdString()));
}

// Four spaces do not become four tabs; coming back to spaces brings back their count. Up and Down step.
TEST_F(EditorFlowTest, EachIndentationKindKeepsItsOwnCountAndArrowsStep) {
  auto& indentation = editor<VexloContentProjectTressloConfigOptionsNumView>(ConfigKey::indentation);
  indentation.row()->checkBox()->click();
  // Typing 4 and pressing Up writes 5; Down then brings it back to 4 before the kind is switched.
  type(indentation.stepper(), u"4"_s);
  QTest::keyClick(indentation.stepper()->field(), Qt::Key_Up);
  EXPECT_EQ(file().value(u"indentation"_s).toObject().value(u"spaces"_s).toInt(), 5);
  QTest::keyClick(indentation.stepper()->field(), Qt::Key_Down);
  // Emits activated by hand because setCurrentIndex alone does not emit it, and the editor reacts
  // to activated.
  const auto choose = [&](const QString& kind) {
    const int index = indentation.menu()->findText(kind);
    ASSERT_GE(index, 0);
    indentation.menu()->setCurrentIndex(index);
    emit indentation.menu()->activated(index);
  };
  // Switching to tabs writes a count of 1 rather than carrying the 4 spaces over.
  choose(u"tabs"_s);
  EXPECT_EQ(file().value(u"indentation"_s).toObject(), QJsonObject({{u"tabs"_s, 1}}));
  EXPECT_EQ(indentation.stepper()->value(), 1);
  // Coming back to spaces restores the earlier count of 4.
  choose(u"spaces"_s);
  EXPECT_EQ(file().value(u"indentation"_s).toObject(), QJsonObject({{u"spaces"_s, 4}}));
}

TEST_F(EditorFlowTest, SearchingUnwrapListsOnlyTheTwoRules) {
  // The search filters the listed keys; unwrap matches no key but rules, and only through two of
  // its rules.
  window_->searchField()->setText(u"unwrap"_s);
  EXPECT_EQ(screen()->shownKeys(), QList<ConfigKey>{ConfigKey::rules});
  auto& rules = editor<VexloContentProjectTressloConfigRulesView>(ConfigKey::rules);
  // While searching, the matching rules show without the card being expanded, and the chevron is
  // hidden.
  EXPECT_FALSE(rules.expanded());
  EXPECT_EQ(rules.shownRules(),
            (QList<RuleKey>{RuleKey::NeverForceUnwrap, RuleKey::NeverUseImplicitlyUnwrappedOptionals}));
  EXPECT_TRUE(rules.chevronButton()->isHidden());

  // Changing the text refilters; a text matching nothing leaves an empty list.
  window_->searchField()->setText(u"tab"_s);
  EXPECT_EQ(screen()->shownKeys(), QList<ConfigKey>{ConfigKey::tabWidth});
  window_->searchField()->setText(u"nothing matches this"_s);
  EXPECT_TRUE(screen()->shownKeys().isEmpty());
}

// Without a search, opening a list must grow its card to the list's height, not clip it.
TEST_F(EditorFlowTest, OpeningAListGrowsItsCard) {
  auto& rules = editor<VexloContentProjectTressloConfigRulesView>(ConfigKey::rules);
  // The key list is switched on first because its chevron is disabled while it is off.
  auto& allowed = editor<VexloContentProjectTressloConfigKeyListView>(ConfigKey::noAssignmentInExpressions);
  allowed.row()->checkBox()->click();
  const int closedHeight = rules.height();
  // Clicks the chevron and waits up to two seconds for the card to settle at its size hint height,
  // since the resize does not finish within the click.
  const auto toggle = [](QToolButton* chevron, QWidget& list) {
    chevron->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.height() == list.sizeHint().height(); }, 2000))
        << list.metaObject()->className() << " is " << list.height() << " high, its content "
        << list.sizeHint().height();
  };
  toggle(rules.chevronButton(), rules);
  toggle(allowed.chevronButton(), allowed);
  // The opened rules card lists every rule, so it must be many times its closed height.
  EXPECT_GT(rules.height(), 5 * closedHeight);
  toggle(rules.chevronButton(), rules);
  // Closing returns the card to exactly its closed height.
  EXPECT_EQ(rules.height(), closedHeight);
}

TEST_F(EditorFlowTest, RuleFlagsAreWrittenAndAnOffRuleKeepsItsEnabledFlag) {
  auto& rules = editor<VexloContentProjectTressloConfigRulesView>(ConfigKey::rules);
  // Expanding without a search lists every rule key.
  rules.chevronButton()->click();
  ASSERT_EQ(rules.shownRules().size(), qsizetype(allRuleKeys.size()));
  const RuleKey rule = RuleKey::NeverForceUnwrap;
  // A rule's enabled switch stays disabled until the rule is on.
  EXPECT_FALSE(rules.enabledSwitch(rule)->isEnabled());

  // Turning the rule on adds its name to the rules object.
  rules.onBox(rule)->click();
  EXPECT_TRUE(file().value(u"rules"_s).toObject().contains(u"NeverForceUnwrap"_s));
  rules.enabledSwitch(rule)->click();
  // Records whatever flag the switch wrote, so the check below does not depend on the default.
  const bool enabled = file().value(u"rules"_s).toObject().value(u"NeverForceUnwrap"_s).toBool();

  // Off and on again must bring back the same flag, so switching off keeps it.
  rules.onBox(rule)->click();
  rules.onBox(rule)->click();
  EXPECT_EQ(file().value(u"rules"_s).toObject().value(u"NeverForceUnwrap"_s).toBool(), enabled);
}

TEST_F(EditorFlowTest, PreviewOpensOnTheUnformattedSampleWithInvisibles) {
  auto& argument = editor<VexloContentProjectTressloConfigBoolView>(ConfigKey::lineBreakBeforeEachArgument);
  // Turns the key on and sets it true, so the file holds a value the preview can format with.
  argument.row()->checkBox()->click();
  argument.valueSwitch()->click();
  ASSERT_TRUE(file().value(u"lineBreakBeforeEachArgument"_s).toBool());
  // The info button opens a popover holding a code view for this key.
  argument.row()->infoButton()->click();
  Popover* popover = argument.row()->popover();
  ASSERT_NE(popover, nullptr);
  auto* code = popover->findChild<VexloContentProjectTressloCodeView*>();
  ASSERT_NE(code, nullptr);
  // The preview opens with invisibles drawn and on the unformatted sample.
  EXPECT_TRUE(code->showInvisibles());
  EXPECT_FALSE(code->showFormatted());
  EXPECT_TRUE(code->textView()->toPlainText().contains(u"import·Foundation¬"_s));
  const QString unformatted = code->textView()->toPlainText();

  code->showFormattedBox()->click();
  // Gives the view time to replace the sample with its formatted form.
  QTest::qWait(300);
  EXPECT_TRUE(code->showFormatted());
  EXPECT_NE(code->textView()->toPlainText(), unformatted);
  // With lineBreakBeforeEachArgument true, the formatted sample ends the line right after greet(.
  EXPECT_TRUE(code->textView()->toPlainText().contains(u"func·greet(¬"_s));
  popover->close();
}

// A popover taller than the screen stays inside its available area, on the side with more room, and scrolls.
TEST_F(EditorFlowTest, PopoverFitsTheScreenAndScrollsInside) {
  auto* anchor = new QPushButton(u"anchor"_s, window_.get());
  anchor->show();
  // Content 5000 pixels high is taller than the available screen area.
  auto* tall = new QWidget;
  tall->setMinimumSize(300, 5000);
  auto* popover = new Popover(anchor, tall);
  popover->present();
  const QRect available = anchor->screen()->availableGeometry();
  // The whole frame must lie inside the available area; on failure the frame's y is printed.
  EXPECT_TRUE(available.contains(popover->frameGeometry())) << popover->frameGeometry().y();
  // A scroll bar maximum above zero means the content scrolls inside the popover.
  EXPECT_GT(popover->scrollArea()->verticalScrollBar()->maximum(), 0);
  popover->close();
}

TEST_F(EditorFlowTest, LinterOnlyRuleShowsItsNotice) {
  auto& rules = editor<VexloContentProjectTressloConfigRulesView>(ConfigKey::rules);
  rules.setExpanded(true);
  // Takes the first rule key for which isLinterOnly holds; the test needs at least one.
  const auto linterOnly = std::find_if(allRuleKeys.begin(), allRuleKeys.end(), isLinterOnly);
  ASSERT_NE(linterOnly, allRuleKeys.end());
  rules.infoButton(*linterOnly)->click();
  EXPECT_EQ(rules.presentedRule(), *linterOnly);
  auto* popover = rules.findChild<Popover*>();
  ASSERT_NE(popover, nullptr);
  // A linter-only rule's popover carries no code preview.
  EXPECT_EQ(popover->findChild<VexloContentProjectTressloCodeView*>(), nullptr);
  popover->close();
}

TEST_F(EditorFlowTest, ListEntriesAreAddedAndDeleted) {
  auto& list = editor<VexloContentProjectTressloConfigKeyListView>(ConfigKey::noAssignmentInExpressions);
  // The chevron is disabled while the list key is off.
  EXPECT_FALSE(list.chevronButton()->isEnabled());
  list.row()->checkBox()->click();
  list.chevronButton()->click();
  ASSERT_TRUE(list.expanded());
  // Delete stays disabled while no entry is selected.
  EXPECT_FALSE(list.deleteButton()->isEnabled());

  list.addButton()->click();
  ASSERT_NE(list.newEntryField(), nullptr);
  // Add stays disabled while the new entry field is empty.
  EXPECT_FALSE(list.addEntryButton()->isEnabled());
  // The leading space is typed on purpose; the written entry keeps it, as the checks below compare
  // the text with the space.
  QTest::keyClicks(list.newEntryField(), u" assertNoThrow"_s);
  ASSERT_TRUE(list.addEntryButton()->isEnabled());
  QTest::keyClick(list.newEntryField(), Qt::Key_Return);  // in the add box Return adds
  // Adding a new entry opens no alert.
  EXPECT_EQ(alert(), nullptr);
  // Collects the names currently written under noAssignmentInExpressions.allowedFunctions.
  const auto written = [this] {
    QStringList names;
    for (const auto& name :
         file().value(u"noAssignmentInExpressions"_s).toObject().value(u"allowedFunctions"_s).toArray())
      names.append(name.toString());
    return names;
  };
  EXPECT_TRUE(written().contains(u" assertNoThrow"_s));

  list.addButton()->click();
  QTest::keyClicks(list.newEntryField(), u" assertNoThrow"_s);
  // A text already in the list leaves the add button disabled.
  EXPECT_FALSE(list.addEntryButton()->isEnabled()) << "a text already in the list";
  // Closes the add box without adding anything.
  list.newEntryField()->window()->close();

  list.select(u" assertNoThrow"_s);
  ASSERT_TRUE(list.deleteButton()->isEnabled());
  list.deleteButton()->click();
  // Deletion waits for the confirmation alert and goes ahead only on Delete.
  answerAlert(u"Delete Entry?"_s, u"Delete"_s);
  EXPECT_FALSE(written().contains(u" assertNoThrow"_s));
  // The selection is cleared once its entry is gone.
  EXPECT_FALSE(list.selected().has_value());
}

// Return commits the editor it is pressed in and nothing else; no destructive button is ever the default.
TEST_F(EditorFlowTest, ReturnCommitsTheEditorAndNeverResets) {
  auto& lineLength = editor<VexloContentProjectTressloConfigNumView>(ConfigKey::lineLength);
  lineLength.row()->checkBox()->click();
  QLineEdit* field = lineLength.stepper()->field();
  field->setFocus();
  field->setText(u"120"_s);
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(alert(), nullptr);
  EXPECT_EQ(file().value(u"lineLength"_s).toInt(), 120);
  // Keeps the bytes after the first commit, so the next presses can be shown to write nothing.
  const QByteArray written = readFile(project_->tressloURL().toLocalFile());
  // Return again in the field, and Return on the screen itself, must neither rewrite the file nor
  // raise an alert.
  QTest::keyClick(field, Qt::Key_Return);
  QTest::keyClick(screen(), Qt::Key_Return);
  EXPECT_EQ(alert(), nullptr);
  EXPECT_EQ(readFile(project_->tressloURL().toLocalFile()), written);

  screen()->bottomView()->resetButton()->click();
  // The reset alert's default is Cancel, so Return there cannot reset.
  EXPECT_EQ(alertDefaultButton(), u"Cancel"_s);
  answerAlert(u"Reset Configuration & Rules?"_s, u"Cancel"_s);
}

TEST_F(EditorFlowTest, ResetAsksAndThenLeavesOnlyTheVersion) {
  auto& lineLength = editor<VexloContentProjectTressloConfigNumView>(ConfigKey::lineLength);
  lineLength.row()->checkBox()->click();
  screen()->bottomView()->resetButton()->click();
  // Cancelling leaves the file as it was.
  answerAlert(u"Reset Configuration & Rules?"_s, u"Cancel"_s);
  EXPECT_TRUE(file().contains(u"lineLength"_s));

  screen()->bottomView()->resetButton()->click();
  answerAlert(u"Reset Configuration & Rules?"_s, u"Reset"_s);
  // Confirming strips every key but version, and the editors show the key as off.
  EXPECT_EQ(file().keys(), QStringList{u"version"_s});
  EXPECT_FALSE(lineLength.on());
  EXPECT_FALSE(lineLength.row()->checkBox()->isChecked());
}

TEST_F(EditorFlowTest, OutsideChangeReachesTheEditorAfterTheReload) {
  auto& argument = editor<VexloContentProjectTressloConfigBoolView>(ConfigKey::lineBreakBeforeEachArgument);
  // Extra spacing in the outside text makes any rewrite by the app visible in the byte comparison
  // below.
  const QByteArray outside = R"({"version": 1,   "lineBreakBeforeEachArgument": true, "lineLength": 90})";
  writeFile(project_->tressloURL().toLocalFile(), outside);
  // Reloading is what carries the outside change into the editors.
  project_->reloadConfig();
  EXPECT_TRUE(argument.on());
  EXPECT_TRUE(argument.row()->checkBox()->isChecked());
  EXPECT_TRUE(argument.valueSwitch()->isChecked());
  // Reading is no reason to write: the file stays as the other program left it.
  EXPECT_EQ(readFile(project_->tressloURL().toLocalFile()), outside);
}

TEST_F(EditorFlowTest, UnreadableFileIsShownWithTheReadersError) {
  // Text that does not parse makes the configuration hold a read error.
  writeFile(project_->tressloURL().toLocalFile(), "{ not json");
  project_->reloadConfig();
  ASSERT_TRUE(project_->config().readError().has_value());
  bool shown = false;
  // Passes only if some label visible on the screen shows exactly the reader's error text.
  for (QLabel* label : screen()->findChildren<QLabel*>())
    shown |= label->isVisibleTo(screen()) && label->text() == *project_->config().readError();
  EXPECT_TRUE(shown);
  // While the file is unreadable, editors and the reset button are disabled, and the file is left
  // untouched.
  EXPECT_FALSE(screen()->editor(ConfigKey::lineLength)->isEnabled());
  EXPECT_FALSE(screen()->bottomView()->resetButton()->isEnabled());
  EXPECT_EQ(readFile(project_->tressloURL().toLocalFile()), QByteArray("{ not json"));

  // What the engine reads, the app reads and edits, keeping the author's text.
  writeFile(project_->tressloURL().toLocalFile(), "// team settings\n{\n  lineLength: 90, // wide\n}\n");
  project_->reloadConfig();
  auto& lineLength = editor<VexloContentProjectTressloConfigNumView>(ConfigKey::lineLength);
  EXPECT_TRUE(lineLength.isEnabled());
  EXPECT_TRUE(lineLength.on());
  // Editing the value rewrites only the number, keeping comments, layout and the trailing comma.
  type(lineLength.stepper(), u"120"_s);
  EXPECT_EQ(readFile(project_->tressloURL().toLocalFile()),
            QByteArray("// team settings\n{\n  lineLength: 120, // wide\n}\n"));
}

}  // namespace
}  // namespace vexlo
