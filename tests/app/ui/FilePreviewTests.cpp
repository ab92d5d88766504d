/*
 * Tests the file preview window opened from the configuration screen's bottom bar. Each test
 * writes a Swift file into the project folder and queues its URL as the chooser's answer. It then
 * clicks Preview a File… and waits until the previewer has a result and is no longer formatting.
 * Results are compared with what TressloFormatter makes directly from the project's configuration.
 * So the window must show exactly the engine's output, follow configuration edits, and stay
 * responsive while formatting.
 */
#include "UiFixture.h"

#include "model/EngineConfiguration.h"
#include "model/FormatOutputStream.h"
#include "ui/FilePreviewWindow.h"
#include "ui/IntegerStepper.h"
#include "ui/MarkedCodeView.h"
#include "ui/VexloContentProjectTressloBottomView.h"
#include "ui/VexloContentProjectTressloConfigNumView.h"
#include "ui/VexloContentProjectTressloConfigRow.h"
#include "ui/VexloContentProjectTressloView.h"
#include "ui/VexloContentView.h"
#include "ui/VexloMainWindow.h"

#include "tresslo/TressloFormatter.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

const QByteArray longCall =
    "func greet(person name: String, greeting: String, punctuation: String, count: Int) -> String {\n"
    "  let message = [greeting, name, punctuation].joined(separator: \" \") + String(repeating: \"!\", count: count)\n"
    "    return message\n"
    "}\n";

// A project on its configuration screen, and a Swift file in its folder chosen for preview.
class FilePreviewTest : public ProjectScreenFixture {
 protected:
  // The folder holding the project file, where test files are written and where the chooser is
  // expected to start.
  void SetUp() override {
    ProjectScreenFixture::SetUp();
    projectFolder_ = QFileInfo(project_->url().toLocalFile()).absolutePath();
  }

  // Chooses the file through "Preview a File…" and waits for its first preview.
  FilePreviewWindow* preview(const QString& name, const QByteArray& content) {
    const QString path = projectFolder_ + u"/"_s + name;
    writeFile(path, content);
    // Queues the URL as the answer the fixture's chooser gives to the next request.
    chooser_.answers.append({QUrl::fromLocalFile(path)});
    screen()->bottomView()->previewFileButton()->click();
    // The preview window is looked up as a child of the screen; the wait runs only if it was
    // found.
    auto* preview = screen()->findChild<FilePreviewWindow*>();
    EXPECT_NE(preview, nullptr);
    if (preview) EXPECT_TRUE(waitForPreview(*preview));
    return preview;
  }

  // Waits up to a minute and needs both conditions, since a preview from an earlier run can exist
  // while a newer run is still formatting.
  static bool waitForPreview(const FilePreviewWindow& preview) {
    return QTest::qWaitFor(
        [&] { return preview.previewer().preview().has_value() && !preview.previewer().isFormatting(); }, 60000);
  }

  // What the engine itself makes of `source` with the project's configuration.
  QString formattedByEngine(const QByteArray& source) const {
    FormatOutputStream output;
    // std::get throws if engineConfiguration yields anything but a Configuration for the project's
    // settings.
    tresslo::TressloFormatter(std::get<tresslo::Configuration>(engineConfiguration(project_->config())))
        .format(std::string_view(source.constData(), source.size()), output);
    // An empty string stands for no output from the engine, so a test comparing with it fails
    // visibly.
    return output.output.value_or(QString());
  }

  void setLineLength(int length) {
    auto* editor = dynamic_cast<VexloContentProjectTressloConfigNumView*>(screen()->editor(ConfigKey::lineLength));
    ASSERT_NE(editor, nullptr);
    // Clicks only when unchecked, since a click on a checked box would switch the key off.
    if (!editor->row()->checkBox()->isChecked()) editor->row()->checkBox()->click();
    editor->stepper()->field()->setText(QString::number(length));
    emit editor->stepper()->field()->editingFinished();
  }

  QString projectFolder_;
};

TEST_F(FilePreviewTest, ShowsTheChosenFileFormattedAndFollowsTheConfiguration) {
  FilePreviewWindow* window = preview(u"Greeting.swift"_s, longCall);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(chooser_.requests.size(), 1);
  // The chooser must start in the project folder and offer Swift files in its first filter.
  EXPECT_EQ(chooser_.requests[0].directoryURL, QUrl::fromLocalFile(projectFolder_));
  EXPECT_TRUE(chooser_.requests[0].nameFilters.first().contains(u"*.swift"_s));

  EXPECT_EQ(window->originalView()->toPlainText(), QString::fromUtf8(longCall));
  EXPECT_EQ(window->formattedView()->toPlainText(), formattedByEngine(longCall));
  EXPECT_EQ(window->pages()->currentIndex(), 0);
  const QString before = window->formattedView()->toPlainText();
  // The changed line count at the default line length, for comparison after the edit.
  const qsizetype changedBefore = window->previewer().preview()->changedLineCount();

  // A shorter line makes the long lines break: the preview follows without being asked.
  setLineLength(40);
  ASSERT_TRUE(waitForPreview(*window));
  EXPECT_EQ(window->formattedView()->toPlainText(), formattedByEngine(longCall));
  EXPECT_NE(window->formattedView()->toPlainText(), before);
  EXPECT_GT(window->previewer().preview()->changedLineCount(), changedBefore);

  window->setMode(FilePreviewWindow::Mode::changes);
  EXPECT_EQ(window->pages()->currentWidget(), window->changesView());
  const QString changes = window->changesView()->toPlainText();
  EXPECT_TRUE(changes.contains(u"- func greet(person name: String"_s)) << changes.toStdString();
  EXPECT_TRUE(changes.contains(u"\n+ "_s));
  // Every - and + line must be marked. A first line starting with "- " has no newline before it,
  // so it is counted separately.
  EXPECT_EQ(window->changesView()->markedLines().size(),
            changes.count(u"\n- "_s) + changes.count(u"\n+ "_s) + (changes.startsWith(u"- "_s) ? 1 : 0));

  // Findings are the linter's, and one click takes the views to the line.
  QTreeWidget* findings = window->findingsList();
  ASSERT_GT(findings->topLevelItemCount(), 0);
  QTreeWidgetItem* third = nullptr;
  for (int index = 0; index < findings->topLevelItemCount(); ++index)
    if (findings->topLevelItem(index)->text(0).startsWith(u"3:"_s)) third = findings->topLevelItem(index);
  ASSERT_NE(third, nullptr) << "no finding on the over-indented line 3";
  emit findings->itemClicked(third, 0);
  EXPECT_EQ(window->originalView()->textCursor().blockNumber(), 2);
  EXPECT_EQ(window->changesView()->textCursor().block().text(), u"-     return message"_s);
}

TEST_F(FilePreviewTest, AFileWithSyntaxErrorsShowsTheParsersMessages) {
  // An unclosed parameter list and a let without a name give the parser errors to report.
  FilePreviewWindow* window = preview(u"Broken.swift"_s, "func broken( {\n  let = \n");
  ASSERT_NE(window, nullptr);
  // The current page must contain the syntax error list rather than the code views.
  EXPECT_EQ(window->pages()->currentWidget()->findChild<QListWidget*>(), window->syntaxErrorsList());
  ASSERT_GT(window->syntaxErrorsList()->count(), 0);
  EXPECT_TRUE(window->syntaxErrorsList()->item(0)->text().startsWith(u"1:"_s));
  EXPECT_TRUE(window->statusLabel()->text().contains(u"syntax error"_s));
  // No findings are listed while the file has syntax errors.
  EXPECT_EQ(window->findingsList()->topLevelItemCount(), 0);
  // The mode buttons do not hide the errors.
  window->setMode(FilePreviewWindow::Mode::changes);
  EXPECT_EQ(window->pages()->currentWidget()->findChild<QListWidget*>(), window->syntaxErrorsList());
}

TEST_F(FilePreviewTest, AFileThatIsNotTextIsRefused) {
  // These four bytes are not UTF-8 text, so the app must refuse them with an alert and open no
  // window.
  writeFile(projectFolder_ + u"/Binary.swift"_s, QByteArray("\xff\xfe\x00\x01", 4));
  chooser_.answers.append({QUrl::fromLocalFile(projectFolder_ + u"/Binary.swift"_s)});
  screen()->bottomView()->previewFileButton()->click();
  EXPECT_EQ(screen()->findChild<FilePreviewWindow*>(), nullptr);
  ASSERT_NE(alert(), nullptr);
  EXPECT_TRUE((alert()->text() + alert()->informativeText()).contains(u"not UTF-8 text"_s));
}

// About 200 KB of Swift: formatting takes long enough to see whether the event loop keeps running meanwhile,
// and changes made during a run end with the preview of the newest configuration only.
TEST_F(FilePreviewTest, ALargeFileIsFormattedWithoutBlockingAndTheNewestConfigurationWins) {
  QByteArray large;
  // Repeats longCall with a numbered function name in each copy until the text reaches 200,000
  // bytes.
  for (int index = 0; large.size() < 200'000; ++index)
    large += QByteArray(longCall).replace("greet", "greet" + QByteArray::number(index)) + "\n";
  FilePreviewWindow* window = nullptr;
  {
    const QString path = projectFolder_ + u"/Large.swift"_s;
    writeFile(path, large);
    chooser_.answers.append({QUrl::fromLocalFile(path)});
    screen()->bottomView()->previewFileButton()->click();
    window = screen()->findChild<FilePreviewWindow*>();
  }
  ASSERT_NE(window, nullptr);
  // Formatting must still be running right after the click, so the edits below arrive during the
  // run.
  ASSERT_TRUE(window->previewer().isFormatting());

  int ticks = 0;
  qint64 longestGap = 0;
  QElapsedTimer sinceTick;
  sinceTick.start();
  QTimer ticker;
  // Each tick of the 5 ms timer records the gap since the last one, measuring how freely the event
  // loop runs.
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longestGap = std::max(longestGap, sinceTick.restart());
    ++ticks;
  });
  ticker.start(5);
  int previews = 0;
  QObject::connect(&window->previewer(), &FilePreviewer::previewChanged, [&] { ++previews; });
  // Two edits during the run; only the result for 110 may reach the window.
  setLineLength(120);
  setLineLength(110);
  QElapsedTimer formatting;
  formatting.start();
  ASSERT_TRUE(waitForPreview(*window));
  ticker.stop();
  // Prints the measured figures for reading; the assertions below do not depend on the timings.
  std::cout << "[ figures  ] 200 KB preview: " << formatting.elapsed() << " ms to the newest result, " << ticks
            << " event-loop ticks meanwhile, longest gap " << longestGap << " ms\n";
  EXPECT_GT(ticks, 5);
  // Exactly one previewChanged means results for the older configurations were dropped.
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(window->formattedView()->toPlainText(), formattedByEngine(large));
}

}  // namespace
}  // namespace vexlo
