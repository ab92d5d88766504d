/*
 * Tests the project list and detail area of the main window. The fixture builds projects in its
 * folder and keeps them in a store the window reads. It also answers the window's file chooser
 * from a queue. So each test can seed the store, open a window on it, and drive the sidebar, its
 * toolbar and the detail view. Checks cover the empty state, adding, duplicates, a missing
 * .tresslo file, selection, deletion and a project whose file moved.
 */
#include "UiFixture.h"

#include "ui/FileDialogChooser.h"
#include "ui/MarkdownButton.h"
#include "ui/VexloContentInfoConfirmView.h"
#include "ui/VexloContentProjectTressloView.h"
#include "ui/VexloContentSideToolbarView.h"
#include "ui/VexloContentSideView.h"
#include "ui/VexloContentView.h"
#include "ui/VexloMainWindow.h"

#include <QFileDialog>
#include <QListView>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace vexlo {
namespace {

class ProjectFlowTest : public UiFixture {
 protected:
  void openWindow() {
    // Builds the window from the fixture's environment; processEvents lets it settle on a detail
    // before the test looks.
    window_ = std::make_unique<VexloMainWindow>(*environment_);
    window_->show();
    QApplication::processEvents();
  }
  VexloContentView& content() const { return *window_->contentView(); }
  VexloContentSideToolbarView& bar() const { return *content().sideView()->toolbar(); }
  // Returns an empty string whenever the detail is not a message view.
  QString detailMessage() const {
    auto* message = qobject_cast<VexloContentInfoMessageView*>(content().detail());
    return message ? message->message() : QString();
  }
  XcodeProject* addStored(const QString& name) {
    // Each stored project gets a fresh id and the current time; std::get throws if add returns
    // anything but the project pointer.
    auto added = store_->add(std::make_unique<XcodeProject>(QUuid::createUuid(), name + u".xcodeproj"_s,
                                                            QDateTime::currentDateTime(), makeProject(name)));
    return std::get<XcodeProject*>(added);
  }

  void TearDown() override {
    // Destroys the window before the base fixture tears down.
    window_.reset();
    UiFixture::TearDown();
  }

  std::unique_ptr<VexloMainWindow> window_;
};

// Choosing a folder that holds no project keeps the chooser open and says why.
TEST_F(ProjectFlowTest, AFolderThatIsNoProjectKeepsTheChooserOpenAndSaysWhy) {
  // Uses the real file dialog chooser rather than the fixture's queue, to see how the dialog
  // handles a wrong choice.
  FileDialogChooser chooser;
  std::optional<QList<QUrl>> chosen;
  chooser.choose({u"Add a Xcode Project File"_s, false, true, false, false, {u"xcodeproj"_s, u"xcworkspace"_s}},
                 [&](const QList<QUrl>& urls) { chosen = urls; });
  QFileDialog* dialog = nullptr;
  // Finds the visible QFileDialog among the top-level widgets.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<QFileDialog*>(widget); found && found->isVisible()) dialog = found;
  ASSERT_NE(dialog, nullptr);
  const QUrl project = makeProject(u"App"_s);
  dialog->setDirectory(folder_.path());
  // Picks the folder App, which holds a project but is not one itself.
  dialog->selectFile(folder_.filePath(u"App"_s));
  static_cast<QDialog*>(dialog)->accept();
  // Accepting that folder keeps the dialog open and does not call back.
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(chosen);
  answerAlert(u"Not an Xcode Project"_s, u"OK"_s);

  // Selecting the project itself then goes through to the callback.
  dialog->selectUrl(project);
  static_cast<QDialog*>(dialog)->accept();
  EXPECT_EQ(chosen, QList<QUrl>{project});
}

TEST_F(ProjectFlowTest, AddingTheFirstProjectThroughTheChooserShowsItsCards) {
  openWindow();
  // An empty store shows the empty message with a button to add a project.
  EXPECT_EQ(detailMessage(), u"No Xcode Projects Found"_s);
  auto* empty = qobject_cast<VexloContentInfoConfirmView*>(content().detail());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->button()->markdown(), u"Add a **`.xcodeproj`** or **`.xcworkspace`**"_s);

  chooser_.answers = {{makeProject(u"App"_s)}};
  empty->button()->click();
  QApplication::processEvents();

  ASSERT_EQ(store_->projects().size(), 1);
  EXPECT_EQ(window_->windowTitle(), u"App.xcodeproj"_s);
  VexloContentProjectTressloView* screen = content().projectScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->shownKeys().size(), qsizetype(allConfigKeys.size()));
  // indentConditionalCompilationBlocks is listed directly after indentation.
  EXPECT_EQ(screen->shownKeys().indexOf(ConfigKey::indentation) + 1,
            screen->shownKeys().indexOf(ConfigKey::indentConditionalCompilationBlocks));
}

TEST_F(ProjectFlowTest, CancelledChooserChangesNothing) {
  openWindow();
  // With no queued answer the fixture's chooser acts as cancelled, though it was asked exactly
  // once.
  bar().addButton()->click();
  EXPECT_EQ(chooser_.asked, 1);
  EXPECT_TRUE(store_->projects().isEmpty());
  EXPECT_EQ(detailMessage(), u"No Xcode Projects Found"_s);
}

TEST_F(ProjectFlowTest, MissingConfigurationFileIsCreatedAfterConfirmation) {
  openWindow();
  // std::nullopt builds the project without a .tresslo file.
  const QUrl url = makeProject(u"Bare"_s, std::nullopt);
  chooser_.answers = {{url}};
  bar().addButton()->click();
  EXPECT_EQ(detailMessage(), u"**`.tresslo`** file not found."_s);

  auto* create = qobject_cast<VexloContentInfoConfirmView*>(content().detail());
  ASSERT_NE(create, nullptr);
  create->button()->click();
  answerAlert(u"Create .tresslo file"_s, u"Cancel"_s);
  // Cancelling creates nothing and shows no project screen.
  EXPECT_EQ(content().projectScreen(), nullptr);

  create->button()->click();
  // Confirming creates the file and opens the project screen.
  answerAlert(u"Create .tresslo file"_s, u"OK"_s);
  QApplication::processEvents();
  EXPECT_TRUE(QFile::exists(folder_.filePath(u"Bare/.tresslo"_s)));
  EXPECT_NE(content().projectScreen(), nullptr);
}

TEST_F(ProjectFlowTest, AddingAStoredProjectAgainOffersToUpdateIt) {
  addStored(u"App"_s);
  openWindow();
  // Offers the URL of the project already stored.
  chooser_.answers = {{store_->projects().first()->url()}};
  bar().addButton()->click();
  EXPECT_EQ(alert()->informativeText(), u"App.xcodeproj has already been added."_s);
  answerAlert(u"Project Already Exists"_s, u"Update"_s);
  // Update keeps a single project rather than adding a second.
  EXPECT_EQ(store_->projects().size(), 1);
}

TEST_F(ProjectFlowTest, SelectionDecidesTheDetailAndTheTitle) {
  addStored(u"Alpha"_s);
  addStored(u"Beta"_s);
  addStored(u"Gamma"_s);
  openWindow();
  // On opening, the first project is shown and its name becomes the window title.
  EXPECT_EQ(window_->windowTitle(), u"Alpha.xcodeproj"_s);
  EXPECT_NE(content().projectScreen(), nullptr);

  // Several selected projects show a count and clear the title.
  content().select(store_->projects());
  EXPECT_EQ(detailMessage(), u"You have **`3 Xcode Projects`** selected"_s);
  EXPECT_EQ(window_->windowTitle(), QString());

  // An empty selection shows its own message and disables delete.
  content().select({});
  EXPECT_EQ(detailMessage(), u"You don't have any **`Xcode Project`** selected"_s);
  EXPECT_FALSE(bar().deleteButton()->isEnabled());
}

TEST_F(ProjectFlowTest, DeletingThroughTheBarAsksAndLeavesNothingSelected) {
  addStored(u"Alpha"_s);
  addStored(u"Beta"_s);
  openWindow();
  // Selects Beta so the deletion below is seen to remove that one.
  content().select({store_->projects().at(1)});

  bar().deleteButton()->click();
  EXPECT_EQ(alert()->informativeText(), u"Are you sure you want to delete this project?"_s);
  answerAlert(u"Delete Project?"_s, u"Cancel"_s);
  EXPECT_EQ(store_->projects().size(), 2);

  bar().deleteButton()->click();
  answerAlert(u"Delete Project?"_s, u"Delete"_s);
  ASSERT_EQ(store_->projects().size(), 1);
  EXPECT_EQ(store_->projects().first()->name(), u"Alpha.xcodeproj"_s);
  // Deleting through the bar leaves nothing selected.
  EXPECT_TRUE(content().selected().isEmpty());
}

TEST_F(ProjectFlowTest, DeletingThroughTheSidebarSelectsTheFirstProjectLeft) {
  addStored(u"Alpha"_s);
  addStored(u"Beta"_s);
  addStored(u"Gamma"_s);
  openWindow();
  content().select({store_->projects().at(0), store_->projects().at(1)});

  // Deleting through the sidebar asks in the plural when several are selected, then selects the
  // first project left.
  content().sideView()->confirmDeleteSelected();
  EXPECT_EQ(alert()->informativeText(), u"Are you sure you want to delete these projects?"_s);
  answerAlert(u"Delete Project?"_s, u"Delete"_s);
  ASSERT_EQ(store_->projects().size(), 1);
  EXPECT_EQ(content().selected(), store_->projects());

  // deleteNow removes the project without an alert, and the empty store brings back the empty
  // message.
  content().sideView()->deleteNow(store_->projects().first());
  EXPECT_TRUE(store_->projects().isEmpty());
  EXPECT_EQ(detailMessage(), u"No Xcode Projects Found"_s);
}

TEST_F(ProjectFlowTest, MissingProjectFileIsMarkedAndCanBeLocatedAgain) {
  XcodeProject* project = addStored(u"Moved"_s);
  const QUrl tresslo = project->tressloURL();
  // Removes the project bundle on disk while the store still holds it.
  QDir(folder_.filePath(u"Moved/Moved.xcodeproj"_s)).removeRecursively();
  openWindow();
  EXPECT_EQ(detailMessage(), u"**`Moved.xcodeproj`** file not found"_s);
  // The missing project is marked in the sidebar with a trailing warning sign.
  EXPECT_TRUE(content().sideView()->list()->model()->index(0, 0).data().toString().endsWith(u" ⚠️"_s));

  const QUrl moved = makeProject(u"Elsewhere"_s);
  chooser_.answers = {{moved}};
  // The detail's button asks the chooser again, and the queued URL points the project at its new
  // place.
  qobject_cast<VexloContentInfoConfirmView*>(content().detail())->button()->click();
  QApplication::processEvents();
  // The stored project takes the new URL but keeps its name and .tresslo location.
  EXPECT_EQ(project->url(), moved);
  EXPECT_EQ(project->name(), u"Moved.xcodeproj"_s);
  EXPECT_EQ(project->tressloURL(), tresslo);
  EXPECT_NE(content().projectScreen(), nullptr);
}

}  // namespace
}  // namespace vexlo
