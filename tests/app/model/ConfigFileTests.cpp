#include "model/Config.h"
#include "model/ConfigValueNum.h"
#include "model/ConfigValueRules.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

// A `.tresslo` file in a fresh directory.
class ConfigFileTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(directory.isValid()); }

  void write(const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray read() const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir directory;
  const QString path = directory.filePath(".tresslo");
  Config config;
};

constexpr char fileWithUnknownMembers[] = R"({
  "indentBlankLines": true,
  "lineLength": 90,
  "multilineTrailingCommaBehavior": "alwaysUsed",
  "rules": {
    "MyHouseRule": false,
    "OrderedImports": true
  },
  "someTool": {
    "nested": [
      1,
      2.5,
      null
    ]
  },
  "version": 1
}
)";

TEST_F(ConfigFileTest, SavingKeepsMembersOutsideTheCatalog) {
  write(fileWithUnknownMembers);
  config.loadFile(path);
  ASSERT_EQ(config.readError(), std::nullopt);
  EXPECT_EQ(config.jsonString().toStdString(), fileWithUnknownMembers);

  // The catalog's own members still change as edited, next to the kept ones.
  config.entry<ConfigValueNum>(ConfigKey::lineLength)->on = false;
  config.entry<ConfigValueRules>(ConfigKey::rules)->rules[RuleKey::OrderedImports].on = false;
  ASSERT_TRUE(config.saveFile(path));
  EXPECT_EQ(nlohmann::json::parse(read().toStdString()), nlohmann::json::parse(R"({
    "indentBlankLines": true, "multilineTrailingCommaBehavior": "alwaysUsed",
    "rules": {"MyHouseRule": false}, "someTool": {"nested": [1, 2.5, null]}, "version": 1})"));

  // Reading the saved file back gives the same picture.
  Config reloaded;
  reloaded.loadFile(path);
  EXPECT_EQ(reloaded.jsonString(), config.jsonString());
}

TEST_F(ConfigFileTest, MembersOutsideTheCatalogFollowTheLastFileRead) {
  config.load(nlohmann::json::parse(fileWithUnknownMembers));
  config.load(nlohmann::json::parse(R"({"rules": {"OrderedImports": true}})"));
  EXPECT_EQ(nlohmann::json::parse(config.jsonString().toStdString()),
            nlohmann::json::parse(R"({"rules": {"OrderedImports": true}, "version": 1})"));

  config.load(nlohmann::json::parse(fileWithUnknownMembers));
  config.reset();
  EXPECT_EQ(config.jsonString(), "{\n  \"version\": 1\n}\n");
}

TEST_F(ConfigFileTest, AFileThatCannotBeParsedIsNeverOverwritten) {
  write(R"({"lineLength": 90})");
  config.loadFile(path);
  ASSERT_EQ(config.readError(), std::nullopt);

  // The engine accepts comments; the app's strict reader does not.
  const QByteArray commented = "// wrapped at 90\n{\"lineLength\": 90, \"tabWidth\": 4}\n";
  write(commented);
  config.loadFile(path);
  ASSERT_TRUE(config.readError().has_value());
  EXPECT_TRUE(config.readError()->contains("line 1, column 1")) << config.readError()->toStdString();
  EXPECT_EQ(config.entry<ConfigValueNum>(ConfigKey::tabWidth)->on, false);

  config.entry<ConfigValueNum>(ConfigKey::lineLength)->valueConstant = 120;
  EXPECT_FALSE(config.saveFile(path));
  EXPECT_EQ(read(), commented);

  // Fixed outside the app, the file reads again and saving resumes.
  write(R"({"lineLength": 90, "tabWidth": 4})");
  config.loadFile(path);
  EXPECT_EQ(config.readError(), std::nullopt);
  EXPECT_EQ(config.entry<ConfigValueNum>(ConfigKey::tabWidth)->valueConstant, 4);
  EXPECT_TRUE(config.saveFile(path));
}

TEST_F(ConfigFileTest, AMissingFileKeepsTheEntriesAndIsCreatedBySaving) {
  write("{ not json");
  config.loadFile(path);
  ASSERT_TRUE(config.readError().has_value());
  config.load(nlohmann::json::parse(R"({"tabWidth": 4})"));

  // Deleted outside the app: nothing left to protect.
  ASSERT_TRUE(QFile::remove(path));
  config.loadFile(path);
  EXPECT_EQ(config.readError(), std::nullopt);
  EXPECT_TRUE(config.entry<ConfigValueNum>(ConfigKey::tabWidth)->on);

  ASSERT_TRUE(config.saveFile(path));
  EXPECT_EQ(read(), config.jsonString().toUtf8());
}

TEST_F(ConfigFileTest, ADirectoryInPlaceOfTheFileIsAReadError) {
  ASSERT_TRUE(QDir(directory.path()).mkdir(".tresslo"));
  config.loadFile(path);
  EXPECT_TRUE(config.readError().has_value());
  EXPECT_FALSE(config.saveFile(path));
}

}  // namespace
}  // namespace vexlo
