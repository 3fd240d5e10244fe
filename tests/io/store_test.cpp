// The persistent store: written atomically, read back, and defaults from a damaged file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "runtime/store.h"

namespace {

// Gives each test its own temporary folder, which is removed with the fixture, so no test sees
// another's files.
class StoreTest : public ::testing::Test {
 protected:
  std::string folder() const { return dir.path().toStdString(); }
  // Opening with WriteOnly truncates, so repeated calls replace the content. The file is closed
  // when f goes out of scope, before a store reads it. A failed ASSERT here leaves only this
  // helper, not the calling test.
  void writeRaw(const std::string& bytes) {
    QFile f(dir.filePath("zandor.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
  }
  QTemporaryDir dir;
};

TEST_F(StoreTest, WrittenAndReadBack) {
  {
    // The inner scope ends this store before the next one is made, so the values read back must
    // come from the file.
    rt::Store s(folder(), "zandor");
    EXPECT_TRUE(s.all().empty());
    s.set("username", "玩家\"一号\"");
    s.set("isOpenMusic", "0");
    s.set("battleMovie", "1");
    s.remove("battleMovie");
    ASSERT_TRUE(s.flush());
  }
  rt::Store back(folder(), "zandor");
  EXPECT_EQ(back.get("username"), "玩家\"一号\"");
  EXPECT_EQ(back.get("isOpenMusic"), "0");
  EXPECT_EQ(back.get("battleMovie"), std::nullopt);
  EXPECT_EQ(back.path(), dir.filePath("zandor.json").toStdString());
  // Only the store itself is left in the folder: the temporary file was renamed over it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"zandor.json"});
  // Another name is another store.
  EXPECT_TRUE(rt::Store(folder(), "zbrisel").all().empty());
}

TEST_F(StoreTest, AwkwardValuesComeBackExactlyAsSaved) {
  // The control characters need the explicit length of 7, because they begin with a NUL that would
  // end a plain literal at once. The byte order marks are there because text decoders commonly
  // drop a leading one.
  const std::vector<std::pair<std::string, std::string>> values = {
      {"bom", "\xEF\xBB\xBFstart"},
      {"onlyBom", "\xEF\xBB\xBF"},
      {"quotes", "\"'\"''"},
      {"backslashes", "a\\b\\\\c\\"},
      {"controls", std::string("\0\x01\t\n\r\x1F\x7F", 7)},
      {"separators", "a|b`c^d~e"},
      {"chinese", "逍遥子的第一位英雄"},
      {"long", std::string(100000, 'x') + "尾"},
      {"\xEF\xBB\xBFkey with bom", "v"},
      {"empty", ""},
  };
  {
    rt::Store s(folder(), "zandor");
    for (const auto& [k, v] : values) s.set(k, v);
    ASSERT_TRUE(s.flush());
  }
  rt::Store back(folder(), "zandor");
  for (const auto& [k, v] : values) EXPECT_EQ(back.get(k), v) << k;
  // Equal sizes show that no two keys were merged and no extra one appeared.
  EXPECT_EQ(back.all().size(), values.size());
}

TEST_F(StoreTest, FlushReplacesTheWholeFileAndMakesTheFolder) {
  writeRaw(R"({"old":"1","username":"a very long old value that must not survive as a tail"})");
  rt::Store s(folder(), "zandor");
  s.remove("old");
  s.set("username", "b");
  ASSERT_TRUE(s.flush());
  QFile f(dir.filePath("zandor.json"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray(R"({"username":"b"})"));

  // Neither a nor b exists yet, so flush() has to create both levels.
  rt::Store deep(folder() + "/a/b", "zandor");
  deep.set("k", "v");
  EXPECT_TRUE(deep.flush());
  EXPECT_EQ(rt::Store(folder() + "/a/b", "zandor").get("k"), "v");
}

TEST_F(StoreTest, DamagedFileGivesDefaults) {
  // Valid JSON is not enough: the array and the plain string also count as damaged, because the
  // top level must be an object.
  const char* damaged[] = {"", "not json", "[\"a\",\"b\"]", "{\"username\":", "\"text\"", "\xFF\xFE{"};
  for (const char* bytes : damaged) {
    writeRaw(bytes);
    EXPECT_TRUE(rt::Store(folder(), "zandor").all().empty()) << bytes;
  }
  // Values that are not text are not ours and are left out.
  writeRaw(R"({"isOpenMusic":"1","battleMovie":2,"x":null,"y":{"z":"1"}})");
  rt::Store s(folder(), "zandor");
  // Entries are judged one by one: the number, the null and the nested object are dropped, while
  // the text value beside them survives.
  EXPECT_EQ(s.all(), (std::map<std::string, std::string>{{"isOpenMusic", "1"}}));
}

TEST_F(StoreTest, NameThatLeavesTheFolderNeverSaves) {
  for (const char* name : {"../evil", "a/b", "", ".."}) {
    rt::Store s(folder(), name);
    s.set("k", "v");
    // A rejected name only prevents saving; the store still works in memory.
    EXPECT_EQ(s.get("k"), "v");
    EXPECT_FALSE(s.flush()) << name;
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

TEST(StoreFolder, DefaultsToTheUsersDataFolderAndCanBeSet) {
  // The default has to be read first, because setStoreFolder() replaces it for later calls.
  EXPECT_FALSE(rt::storeFolder().empty());
  rt::setStoreFolder("/tmp/somewhere");
  EXPECT_EQ(rt::storeFolder(), "/tmp/somewhere");
}

}  // namespace
