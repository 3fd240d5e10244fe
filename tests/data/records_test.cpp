// The record mechanism: field conversion, pools and lookups, nested keys, broken tables, the fixture tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/ZchapterPrototype.h"
#include "data/ZconfigForClient.h"
#include "data/ZgateChapterPrototype.h"
#include "data/ZgateTaskPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZorderPrototype.h"
#include "data/Zprototype.h"
#include "data/ZserverPrototype.h"
#include "data/ZskillPrototype.h"
#include "data/ZtaskPrototype.h"

namespace {

// A file that can't be opened gives empty text, which the fixture case below checks for before it
// parses anything.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const std::string kFixtures = std::string(ZCLIENT_SOURCE_DIR) + "/tools/fixtures/";

// One JSON value and what each field type makes of it.
struct ConversionCase {
  // This is raw JSON, pasted into a row as it stands, so a case for a text value has to bring its
  // own quotation marks.
  const char* json;
  int32_t asSigned;
  uint32_t asUnsigned;
  // A number is written out anew, so 1e3 becomes "1000" and -0.0 becomes "0", while 1e999, too
  // large for a double, keeps its spelling. Strings lose their escapes but keep their blanks. true
  // and false become words; null, arrays and objects give empty text.
  const char* asText;
};

// For the integer fields the fraction is cut towards zero and the rest is taken modulo 2^32, so
// 4294967297 gives 1 and -3.9 gives -3, which is 4294967293 unsigned. Both columns therefore hold
// the same 32 bits. Huge values such as 1e300 give 0, being multiples of 2^32 as doubles, and so
// does an overflow to infinity. A string counts only if all of it is a decimal number apart from
// blanks around it: " 12 " gives 12, but "12abc" gives 0 and not 12.
const ConversionCase kConversions[] = {
    {"7", 7, 7u, "7"},
    {"0", 0, 0u, "0"},
    {"-1", -1, 4294967295u, "-1"},
    {"3.9", 3, 3u, "3.9"},
    {"-3.9", -3, 4294967293u, "-3.9"},
    {"2147483648", -2147483648, 2147483648u, "2147483648"},
    {"4294967297", 1, 1u, "4294967297"},
    {"-2147483649", 2147483647, 2147483647u, "-2147483649"},
    {"1e3", 1000, 1000u, "1000"},
    {"1e300", 0, 0u, "1e+300"},
    {"123456789012345678901234567890", 0, 0u, "1.2345678901234568e+29"},
    {"1e999", 0, 0u, "1e999"},
    {"-0.0", 0, 0u, "0"},
    {R"("42")", 42, 42u, "42"},
    {R"(" 12 ")", 12, 12u, " 12 "},
    {R"("-5")", -5, 4294967291u, "-5"},
    {R"("+8")", 8, 8u, "+8"},
    {R"("2.5e1")", 25, 25u, "2.5e1"},
    {R"("")", 0, 0u, ""},
    {R"("abc")", 0, 0u, "abc"},
    {R"("12abc")", 0, 0u, "12abc"},
    {R"("0x10")", 0, 0u, "0x10"},
    {R"("inf")", 0, 0u, "inf"},
    {R"("中文")", 0, 0u, "中文"},
    {R"("a\"b\u0041")", 0, 0u, "a\"bA"},
    {"true", 1, 1u, "true"},
    {"false", 0, 0u, "false"},
    {"null", 0, 0u, ""},
    {"[1, 2]", 0, 0u, ""},
    {R"({"a": 1})", 0, 0u, ""},
};

}  // namespace

TEST(Records, EachFieldTypeConvertsEveryKindOfValue) {
  // The signed field is ZorderPrototype's gold, the unsigned one ZgateTaskPrototype's coolTime, the text
  // ZconfigForClient's val. Each case is filed under an id of its own, so one table of each holds them all.
  std::string orders, tasks, settings;
  for (size_t i = 0; i < std::size(kConversions); ++i) {
    // The separator goes before every row but the first, because a dangling comma would make the
    // whole table unreadable.
    const std::string sep = i ? "," : "";
    const std::string id = std::to_string(i), value = kConversions[i].json;
    orders += sep + R"({"id": )" + id + R"(, "gold": )" + value + "}";
    // Gate and chapter are fixed at 1, so the case number alone tells the tasks apart in the
    // nested pool.
    tasks += sep + R"({"gateId": 1, "gateChapterId": 1, "gateTaskId": )" + id + R"(, "coolTime": )" + value + "}";
    // All settings share the key "k", and the pool by key can keep only the last of them. That is
    // why the lookup below goes by id.
    settings += sep + R"({"id": )" + id + R"(, "key": "k", "val": )" + value + "}";
  }
  const int n = int(std::size(kConversions));
  // makeRecords returns the number of records made. Asking for exactly n shows that no odd value
  // cost its row, for instance an array given to a number field.
  ASSERT_EQ(Zprototype::makeRecords("ZorderPrototype", "[" + orders + "]"), n);
  ASSERT_EQ(Zprototype::makeRecords("ZgateTaskPrototype", "[" + tasks + "]"), n);
  ASSERT_EQ(Zprototype::makeRecords("ZconfigForClient", "[" + settings + "]"), n);

  for (size_t i = 0; i < std::size(kConversions); ++i) {
    const auto& c = kConversions[i];
    SCOPED_TRACE(c.json);
    auto* order = ZorderPrototype::getObj(uint32_t(i));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->gold, c.asSigned);
    auto* task = ZgateTaskPrototype::getZgateTaskPrototype(1, 1, int32_t(i));
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->coolTime, c.asUnsigned);
    auto* setting = ZconfigForClient::getConfigForClientById(int32_t(i));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->val, c.asText);
  }
}

TEST(Records, MissingFieldsKeepDefaultsAndUnknownKeysAreIgnored) {
  // "\u0070ort" is "port" written with an escape; "portable" and "por" only begin like a field.
  ASSERT_EQ(
      Zprototype::makeRecords(
          "ZserverPrototype",
          R"([{"name": "无号服", "mystery": {"deep": [1, {"x": 2}]}, "\u0070ort": 7001, "portable": 9, "por": 8}])"),
      1);
  // A row without its key field is filed under 0.
  auto* s = ZserverPrototype::getObj(0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, "无号服");
  EXPECT_EQ(s->ip, "");
  // Keys are compared whole and after their escapes are resolved. Only the escaped spelling of
  // "port" sets the field, so the value is 7001, not the 9 or 8 of the two similar keys after it.
  EXPECT_EQ(s->port, 7001);
  EXPECT_EQ(s->policy_file_port, 0);
}

TEST(Records, TheLastRowWithAKeyIsTheOneFoundInEveryPool) {
  ASSERT_EQ(Zprototype::makeRecords("ZconfigForClient", R"([
      {"id": 1, "key": "GAME_VERSION", "val": "1.0"},
      {"id": 2, "key": "GAME_VERSION", "val": "1.1"},
      {"id": 1, "key": "SNS_GET_CARD", "val": "分享{0}"}])"),
            3);
  // Each pool is overwritten under its own key. By key, the second row replaces the first; by id,
  // the third row does. The second row thus stays reachable both ways, and the first row in
  // neither pool.
  EXPECT_EQ(ZconfigForClient::getConfigForClientByKey("GAME_VERSION")->val, "1.1");
  EXPECT_EQ(ZconfigForClient::getConfigForClientById(1)->key, "SNS_GET_CARD");
  EXPECT_EQ(ZconfigForClient::getConfigForClientById(2)->val, "1.1");
  // Three rows leave two entries in each pool: ids 1 and 2 in one, GAME_VERSION and SNS_GET_CARD
  // in the other.
  EXPECT_EQ(ZconfigForClient::configForClientPoolById.size(), 2u);
  EXPECT_EQ(ZconfigForClient::configForClientPoolByKey.size(), 2u);
  EXPECT_EQ(ZconfigForClient::getConfigForClientByKey("NOPE"), nullptr);
  EXPECT_EQ(ZconfigForClient::getConfigForClientById(3), nullptr);

  // The id of an order given as a text of digits is filed under that number.
  ASSERT_EQ(Zprototype::makeRecords("ZorderPrototype", R"([{"id": "7", "gold": 1}, {"id": 7, "gold": 2}])"), 2);
  EXPECT_EQ(ZorderPrototype::getObj(7)->gold, 2);
  // "7" and 7 become the same number before filing, so the second row replaces the first and
  // doesn't stand beside it.
  EXPECT_EQ(ZorderPrototype::pool.size(), 1u);
}

TEST(Records, NestedPoolsFileUnderEachKeyAndListLookupsGiveNothingForAnAbsentKey) {
  ASSERT_EQ(Zprototype::makeRecords("ZtaskPrototype", R"([
      {"battleId": 1, "chapterId": 1, "taskId": 1, "taskName": "甲"},
      {"battleId": 1, "chapterId": 1, "taskId": 2, "taskName": "乙"},
      {"battleId": 1, "chapterId": 2, "taskId": 1, "taskName": "丙"},
      {"battleId": 1, "chapterId": 1, "taskId": 2, "taskName": "丁"}])"),
            4);
  // The last row has the same battle, chapter and task as the second one and takes its place; the
  // row of chapter 2 is untouched by it.
  EXPECT_EQ(ZtaskPrototype::getTaskPrototype(1, 1, 2)->taskName, "丁");
  EXPECT_EQ(ZtaskPrototype::getTaskPrototype(1, 2, 1)->taskName, "丙");
  EXPECT_EQ(ZtaskPrototype::getTaskPrototype(1, 2, 2), nullptr);
  EXPECT_EQ(ZtaskPrototype::getTaskPrototype(2, 1, 1), nullptr);
  auto* quests = ZtaskPrototype::getQuestList(1, 1);
  ASSERT_NE(quests, nullptr);
  // Chapter 1 had three rows, two of them with task 2, so two tasks remain.
  EXPECT_EQ(quests->size(), 2u);
  EXPECT_EQ(quests, &ZtaskPrototype::taskPrototypePool.at(1).at(1));  // the pool's own map
  EXPECT_EQ(ZtaskPrototype::getQuestList(1, 3), nullptr);             // a battle that exists, a chapter that does not
  // An absent battle must give null as an absent chapter does, so callers have to check the
  // pointer before they walk the map.
  EXPECT_EQ(ZtaskPrototype::getQuestList(9, 1), nullptr);

  ASSERT_EQ(Zprototype::makeRecords("ZgateChapterPrototype", R"([
      {"gateChapterId": 1, "chapterName": "寨门", "gateId": 1},
      {"gateChapterId": 1, "chapterName": "井口", "gateId": 2}])"),
            2);
  // Both rows have chapter 1 and differ only in their gate. The list is chosen by gate first,
  // which keeps one from replacing the other.
  EXPECT_EQ(ZgateChapterPrototype::getChapterList(1)->at(1)->chapterName, "寨门");
  EXPECT_EQ(ZgateChapterPrototype::getChapterList(2)->at(1)->chapterName, "井口");
  EXPECT_EQ(ZgateChapterPrototype::getChapterList(3), nullptr);

  ASSERT_EQ(Zprototype::makeRecords("ZchapterPrototype", R"([{"battleId": 4, "chapterId": 2, "chapterName": "断桥"}])"),
            1);
  EXPECT_EQ(ZchapterPrototype::getChapterPrototype(4, 2)->chapterName, "断桥");
  EXPECT_EQ(ZchapterPrototype::getChapterList(4)->size(), 1u);
  EXPECT_EQ(ZchapterPrototype::getChapterList(5), nullptr);

  ASSERT_EQ(Zprototype::makeRecords("ZgateTaskPrototype", R"([
      {"gateTaskId": 1, "gateId": 1, "gateChapterId": 1, "restraintSkillId": "301|311", "coolTime": 60},
      {"gateTaskId": 2, "gateId": 1, "gateChapterId": 1}])"),
            2);
  // The task id comes last in the call although the rows name it first. The lookup of (1, 1, 2)
  // below therefore finds the second row, whose coolTime is missing and stays 0.
  auto* t1 = ZgateTaskPrototype::getZgateTaskPrototype(1, 1, 1);
  ASSERT_NE(t1, nullptr);
  EXPECT_EQ(t1->restraintSkillId, "301|311");
  EXPECT_EQ(t1->coolTime, 60u);
  EXPECT_EQ(ZgateTaskPrototype::getZgateTaskPrototype(1, 1, 2)->coolTime, 0u);
  EXPECT_EQ(ZgateTaskPrototype::getGateTaskList(1, 1)->size(), 2u);
  EXPECT_EQ(ZgateTaskPrototype::getGateTaskList(1, 2), nullptr);
}

TEST(Records, SkillsAreListedUnderEveryItemOfTheirCondition) {
  ASSERT_EQ(Zprototype::makeRecords("ZskillPrototype", R"([
      {"skillId": 3, "hid": 102, "itemCondition": "11|12"},
      {"skillId": 4, "hid": 102, "itemCondition": ""},
      {"skillId": 5, "hid": 202, "itemCondition": "12|12"}])"),
            3);
  // The item pool holds skill ids, not records, so a reader has to look each skill up by its id.
  EXPECT_EQ(ZskillPrototype::poolWithItem.at(11), (std::vector<int32_t>{3}));
  // Ids are appended in row order without a check for repeats: skill 5 names item 12 twice and is
  // listed twice.
  EXPECT_EQ(ZskillPrototype::poolWithItem.at(12), (std::vector<int32_t>{3, 5, 5}));
  // The empty condition of skill 4 adds nothing, not even an entry under item 0, so only items 11
  // and 12 have lists.
  EXPECT_EQ(ZskillPrototype::poolWithItem.size(), 2u);
  EXPECT_TRUE(ZskillPrototype::getObj(4)->getItemConditionList().empty());
}

TEST(Records, ABrokenTableMakesNoRecordsAndLeavesEarlierOnesAlone) {
  ASSERT_EQ(Zprototype::makeRecords("ZserverPrototype", R"([{"id": 1, "name": "听风一区"}])"), 1);
  // Several of these texts hold a complete row with id 2 before the place where they break. No
  // record may be made from it, so the whole text has to be found good before any row is filed.
  const char* broken[] = {
      R"([{"id": 2, "name": "半截"}, {"id": 3, "name": )",  // cut off
      R"([{"id": 2}] trailing)",                            // garbage after the array
      R"({"id": 2})",                                       // not an array
      R"([{"id": 2, "name": tru}])",                        // not JSON
      R"([{"id": 2}, ])",                                   // dangling comma
      "",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    // A table that can't be used gives -1, which keeps it apart from the count of records made. An
    // object in place of the array is refused in the same way, although it is valid JSON.
    EXPECT_EQ(Zprototype::makeRecords("ZserverPrototype", text), -1);
  }
  EXPECT_EQ(ZserverPrototype::pool.size(), 1u);
  EXPECT_EQ(ZserverPrototype::getObj(2), nullptr);
  // The text is a valid empty array here, so the -1 can only come from the unknown class name.
  EXPECT_EQ(Zprototype::makeRecords("ZnoSuchPrototype", "[]"), -1);
}

TEST(Records, AByteOrderMarkAndNonObjectElementsAreSkipped) {
  // The three bytes at the front are the UTF-8 byte order mark. The bracket after them is no
  // hexadecimal digit and so ends the last escape. Of the four elements only the object is counted
  // and filed.
  ASSERT_EQ(Zprototype::makeRecords("ZserverPrototype", "\xEF\xBB\xBF[1, {\"id\": 5, \"name\": \"甲\"}, \"x\", null]"),
            1);
  EXPECT_EQ(ZserverPrototype::getObj(5)->name, "甲");
}

TEST(Records, EveryRecordClassLoadsItsFixtureTable) {
  const std::pair<const char*, const char*> files[] = {
      {"ZconfigForClient", "assets2/prototype/configForClient.json"},
      {"ZbattlePrototype", "assets2/prototype/battlePrototype.json"},
      {"ZchapterPrototype", "assets2/prototype/chapterPrototype.json"},
      {"ZtaskPrototype", "assets2/prototype/taskPrototype.json"},
      {"ZskillPrototype", "assets2/prototype/skillPrototype.json"},
      {"ZheroPrototype", "assets2/prototype/heroPrototype.json"},
      {"ZgoodPrototype", "assets2/prototype/goodPrototype.json"},
      {"ZitemPrototype", "assets2/prototype/itemPrototype.json"},
      {"ZgatePrototype", "assets2/prototype/gatePrototype.json"},
      {"ZgateTaskPrototype", "assets2/prototype/gateTaskPrototype.json"},
      {"ZgateChapterPrototype", "assets2/prototype/gateChapterPrototype.json"},
      {"ZrestraintSkillPrototype", "assets2/prototype/restraintSkillPrototype.json"},
      {"ZannouncementPrototype", "assets2/prototype/announcementPrototype.json"},
      {"ZaltheticRewardPrototype", "assets2/prototype/altheticRewardPrototype.json"},
      {"ZrankTypePrototype", "assets2/prototype/rankTypePrototype.json"},
      {"ZcardListPrototype", "assets2/prototype/cardListPrototype.json"},
      {"ZactivityTypePrototype", "assets2/prototype/activityTypePrototype.json"},
      {"ZserverPrototype", "assets2/prototype/serverPrototype_uc_x.json"},
      {"ZorderPrototype", "assets2/prototype/orderPrototype.json"},
      {"ZdirtyWordListPrototype", "game_center/dirty_word_list.json"},
  };
  std::vector<std::string> covered;
  for (const auto& [cls, file] : files) {
    SCOPED_TRACE(cls);
    std::string text = readFile(kFixtures + file);
    // This tells a fixture that is missing or empty from one that can't be parsed, since both
    // would fail the check after it.
    ASSERT_FALSE(text.empty()) << file;
    EXPECT_GT(Zprototype::makeRecords(cls, text), 0);
    covered.emplace_back(cls);
  }
  std::vector<std::string> all = Zprototype::recordClassNames();
  std::sort(all.begin(), all.end());
  std::sort(covered.begin(), covered.end());
  // Both lists are sorted because the order of the class names doesn't matter here. Equality works
  // in both directions: a record class without a fixture above fails the case, and so does a class
  // listed twice.
  EXPECT_EQ(all, covered);

  // Every server list points at the stand-in on this machine.
  for (const char* list : {"serverPrototype_uc_x.json", "serverPrototype_desktop.json", "serverPrototype_appstore.json",
                           "serverPrototype_xiaomi_x.json", "serverPrototype_nd_x.json"}) {
    ASSERT_GT(Zprototype::makeRecords("ZserverPrototype", readFile(kFixtures + "assets2/prototype/" + list)), 0)
        << list;
    // The lists are loaded one on top of the other without clearing the pool, so each pass also
    // looks at servers left from earlier lists under ids that the new list doesn't use.
    for (const auto& [id, server] : ZserverPrototype::pool) EXPECT_EQ(server->ip, "127.0.0.1") << list;
  }
  // Names of every length find their fields: under eight bytes, sixteen exactly, and longer.
  EXPECT_EQ(ZheroPrototype::getHeroPrototype(102)->heroName, "苏青岚");
  // The record keeps the text with its bars; splitting it is left to getKingRestrainSkill.
  EXPECT_EQ(ZheroPrototype::getHeroPrototype(103)->kingRestraintSkill, "301|302|311");
  // "policy_file_port" is the name of exactly sixteen bytes. Server 1 comes from the last of the
  // lists above that contains it, since later rows replace earlier ones.
  EXPECT_EQ(ZserverPrototype::getObj(1)->policy_file_port, 7843);
}
