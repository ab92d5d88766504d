/*
 * Tests that saving a Config back to its `.tresslo` file edits the existing text in place, and
 * that it refuses to write when the file is not what was last read. Each test writes text into a
 * fresh temporary directory through the fixture, loads it with `loadFile`, changes entries, calls
 * `saveFile` and compares the bytes read back. The order load, edit, save matters: the tests
 * rewrite or delete the file between the load and the save to stand for changes made outside the
 * app. The outcome of a save is one of the `SaveResult` values these tests expect.
 */
#include "model/Config.h"
#include "model/ConfigValueNum.h"
#include "model/ConfigValueOptionsNum.h"
#include "model/ConfigValueRules.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace vexlo {
namespace {

// A `.tresslo` file in a fresh directory.
class ConfigFileTest : public testing::Test {
 protected:
  // Every test needs the temporary directory, so a failure here stops the test before `path` or
  // the file helpers are used.
  void SetUp() override { ASSERT_TRUE(directory.isValid()); }

  // Replaces the whole file with `text`, because WriteOnly truncates. ASSERT_TRUE may be used here
  // only because the helper returns void, and an open failure ends the current test.
  void write(const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // Gives an empty array when the file cannot be opened, so a missing file reads back like an
  // empty one.
  QByteArray read() const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir directory;
  // Members initialise in declaration order, so `directory` is already constructed when its path
  // is taken; moving this line above `directory` would build the path from an unconstructed
  // object.
  const QString path = directory.filePath(".tresslo");
  // Shared by the single-scenario tests; the case table below builds its own Config per case.
  Config config;
};

using SaveResult = Config::SaveResult;

// A change in the app rewrites only the members it changed: comments, order, layout, trailing commas and
// members outside the catalog stay byte for byte.
TEST_F(ConfigFileTest, SavingChangesOnlyTheEditedMembers) {
  // Each case holds the file text before the edit, the edit to apply to the loaded Config, and the
  // exact text expected after the save.
  const struct {
    const char* change;
    const char* before;
    std::function<void(Config&)> edit;
    const char* after;
  } cases[] = {
      {"a value", "// ours\n{\n  lineLength: 90, // wide\n  'tabWidth': 4,\n}\n",
       [](Config& config) { config.entry<ConfigValueNum>(ConfigKey::lineLength)->valueConstant = 120; },
       "// ours\n{\n  lineLength: 120, // wide\n  'tabWidth': 4,\n}\n"},
      {"an option switched off keeps the comment above it",
       "{\n  \"tabWidth\": 4,\n  // why 90\n  \"lineLength\": 90,\n  \"someTool\": {}\n}\n",
       [](Config& config) { config.entry<ConfigValueNum>(ConfigKey::lineLength)->on = false; },
       "{\n  \"tabWidth\": 4,\n  // why 90\n  \"someTool\": {}\n}\n"},
      {"the last member switched off takes the comma before it",
       "{\n    \"tabWidth\": 4,\n    \"lineLength\": 90\n}",
       [](Config& config) { config.entry<ConfigValueNum>(ConfigKey::lineLength)->on = false; },
       "{\n    \"tabWidth\": 4\n}"},
      {"an option switched on goes last, in the file's indentation",
       "{\n    \"tabWidth\": 4 // tabs\n}\n",
       [](Config& config) { config.entry<ConfigValueNum>(ConfigKey::lineLength)->on = true; },
       "{\n    \"tabWidth\": 4, // tabs\n    \"lineLength\": 100\n}\n"},
      {"a file with trailing commas gets one more",
       "{\n  \"tabWidth\": 4,\n}\n",
       [](Config& config) {
         // The count is left untouched, so the written member carries the entry's default count of
         // 2. The new member also copies the trailing comma style the file already uses.
         auto indentation = config.entry<ConfigValueOptionsNum>(ConfigKey::indentation);
         indentation->on = true;
         indentation->valueKey = "tabs";
       },
       "{\n  \"tabWidth\": 4,\n  \"indentation\": {\n    \"tabs\": 2\n  },\n}\n"},
      {"an empty file object", "{}",
       [](Config& config) { config.entry<ConfigValueNum>(ConfigKey::lineLength)->on = true; },
       "{\n  \"lineLength\": 100\n}"},
      {"one rule among others",
       "{\n  \"rules\": {\n    \"MyHouseRule\": false, // ours\n    \"OrderedImports\": true\n  }\n}\n",
       [](Config& config) {
         // One rule changes and one is added: the unknown `MyHouseRule` keeps its value and
         // comment, and the added rule is appended last.
         auto& rules = config.entry<ConfigValueRules>(ConfigKey::rules)->rules;
         rules[RuleKey::OrderedImports].enabled = false;
         // Brace order is `on`, then `enabled`, the same field order the designated initialisers
         // in the other tests name.
         rules[RuleKey::NeverForceUnwrap] = {true, true};
       },
       "{\n  \"rules\": {\n    \"MyHouseRule\": false, // ours\n    \"OrderedImports\": false,\n"
       "    \"NeverForceUnwrap\": true\n  }\n}\n"},
      {"the last rule off takes the empty table with it",
       "{\n  \"rules\": {\n    \"OrderedImports\": true\n  },\n  \"version\": 1\n}\n",
       [](Config& config) { config.entry<ConfigValueRules>(ConfigKey::rules)->rules[RuleKey::OrderedImports].on = false; },
       "{\n  \"version\": 1\n}\n"},
  };
  for (const auto& change : cases) {
    SCOPED_TRACE(change.change);
    // A fresh Config per case, so entries switched on by an earlier case do not show up in this
    // case's save.
    Config config;
    write(change.before);
    config.loadFile(path);
    // An unreadable `before` text would turn the save into a refusal, so the case stops here
    // instead of testing that.
    ASSERT_EQ(config.readError(), std::nullopt);
    change.edit(config);
    EXPECT_EQ(config.saveFile(path), SaveResult::saved);
    // Comparing as std::string makes a failure print both whole texts.
    EXPECT_EQ(read().toStdString(), change.after);
  }
}

// An untouched load saves as `unchanged` and leaves the unquoted keys and the trailing comment
// alone. After `reset` every entry is off, so the whole file becomes only the version member, and
// `someTool` is dropped.
TEST_F(ConfigFileTest, NothingChangedWritesNothingAndAResetWritesOnlyTheVersion) {
  const QByteArray text = "{ lineLength: 90, someTool: 1 } // mine\n";
  write(text);
  config.loadFile(path);
  EXPECT_EQ(config.saveFile(path), SaveResult::unchanged);
  EXPECT_EQ(read(), text);

  config.reset();
  EXPECT_EQ(config.saveFile(path), SaveResult::saved);
  EXPECT_EQ(read(), "{\n  \"version\": 1\n}\n");
}

// Whatever a watcher may have missed: the app never writes over a file that is not what it last read or wrote.
TEST_F(ConfigFileTest, AFileChangedOnDiskIsNotWrittenOver) {
  // The file is loaded and then rewritten with different text, so the save that follows must be
  // refused and must leave that text as it is.
  write(R"({"lineLength": 90})");
  config.loadFile(path);
  const QByteArray outside = R"({"lineLength": 80, "tabWidth": 3})";
  write(outside);
  config.entry<ConfigValueNum>(ConfigKey::lineLength)->valueConstant = 120;
  EXPECT_EQ(config.saveFile(path), SaveResult::changedOnDisk);
  EXPECT_EQ(read(), outside);

  // A deleted file also counts as changed: the save reports `changedOnDisk` and does not recreate
  // the file.
  QFile::remove(path);
  EXPECT_EQ(config.saveFile(path), SaveResult::changedOnDisk);
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ConfigFileTest, AFileThatCannotBeReadIsNeverOverwritten) {
  // The two unreadable forms are a JSON syntax error and well-formed JSON whose root is an array.
  // Each pass first loads a good file, so the entries start from 90.
  for (const QByteArray& unreadable : {QByteArray("{\"lineLength\": 90,, }"), QByteArray("[1, 2]")}) {
    write(R"({"lineLength": 90})");
    config.loadFile(path);
    ASSERT_EQ(config.readError(), std::nullopt);

    write(unreadable);
    config.loadFile(path);
    ASSERT_TRUE(config.readError().has_value());
    // A failed load keeps the values from the last good load instead of resetting them.
    EXPECT_EQ(config.entry<ConfigValueNum>(ConfigKey::lineLength)->valueConstant, 90);
    config.entry<ConfigValueNum>(ConfigKey::lineLength)->valueConstant = 120;
    EXPECT_EQ(config.saveFile(path), SaveResult::unreadable);
    EXPECT_EQ(read(), unreadable);
  }
  // Only the last pass's error remains, which is the array root, so its message is checked.
  EXPECT_TRUE(config.readError()->contains("not an object")) << config.readError()->toStdString();

  // Fixed outside the app, the file reads again and saving resumes.
  write("// now fine\n{\"lineLength\": 90, \"tabWidth\": 4,}\n");
  // The repaired text has a leading comment and a trailing comma, which the reader accepts, so the
  // read error clears and saving works again.
  config.loadFile(path);
  EXPECT_EQ(config.readError(), std::nullopt);
  EXPECT_EQ(config.entry<ConfigValueNum>(ConfigKey::tabWidth)->valueConstant, 4);
  config.entry<ConfigValueNum>(ConfigKey::tabWidth)->valueConstant = 8;
  EXPECT_EQ(config.saveFile(path), SaveResult::saved);
}

// The first load fails, and the entries are then filled from parsed JSON through `load` instead of
// from the file.
TEST_F(ConfigFileTest, AMissingFileKeepsTheEntriesAndIsCreatedBySaving) {
  write("{ not json");
  config.loadFile(path);
  ASSERT_TRUE(config.readError().has_value());
  config.load(nlohmann::json::parse(R"({"tabWidth": 4})"));

  // Deleted outside the app: nothing left to protect.
  ASSERT_TRUE(QFile::remove(path));
  // A path that no longer exists clears the read error and keeps the entries, so tabWidth is still
  // on.
  config.loadFile(path);
  EXPECT_EQ(config.readError(), std::nullopt);
  EXPECT_TRUE(config.entry<ConfigValueNum>(ConfigKey::tabWidth)->on);

  EXPECT_EQ(config.saveFile(path), SaveResult::saved);
  // With no earlier text to preserve, the file is written as exactly the generated `jsonString`.
  EXPECT_EQ(read(), config.jsonString().toUtf8());
}

// A directory at the file's path cannot be read as a file, so it is handled like unreadable text
// and the save is refused.
TEST_F(ConfigFileTest, ADirectoryInPlaceOfTheFileIsAReadError) {
  ASSERT_TRUE(QDir(directory.path()).mkdir(".tresslo"));
  config.loadFile(path);
  EXPECT_TRUE(config.readError().has_value());
  EXPECT_EQ(config.saveFile(path), SaveResult::unreadable);
}

}  // namespace
}  // namespace vexlo
