// The friend list and its screen, the friend popup, and the add-friend screen: the lists as the server pushes
// them, rows nine at a time, what each button sends, the refresh button that waits for its answer, and names that
// are hostile or broken.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZFriend2/ZAddFriend2Model.h"
#include "ZFriend2/ZAddFriend2View.h"
#include "ZFriend2/ZFriend2View.h"
#include "ZFriend2/ZfriendComView.h"
#include "ZFriend2/ZfriendModel.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMsg2/ZchatSendMsgView.h"
#include "config/Zconfig.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// One friend record: id, nickname, level, attack max and min, defence max and min, joined by "^".
std::string friendRecord(uint32_t puid, int level, const std::string& nick = "侠客") {
  return std::to_string(puid) + "^" + nick + "^" + std::to_string(level) + "^120^80^60^40";
}

// One candidate record: id, nickname, level, attack max and min, joined by the backtick.
std::string candidate(uint32_t puid, int level = 10, const std::string& nick = "路人") {
  return std::to_string(puid) + "`" + nick + "`" + std::to_string(level) + "`90`50";
}

std::string join(const std::vector<std::string>& fields) {
  std::string text;
  for (const auto& f : fields) text += "|" + f;
  return text;
}

class Friends : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ZMainUi2View::getInstance().show();
    sent();
  }

  static ZfriendModel& friends() { return ZfriendModel::getInstance(); }
  static ZFriend2View& screen() { return ZFriend2View::getInstance(); }
  static ZfriendComView& popup() { return ZfriendComView::getInstance(); }
  static ZAddFriend2View& addScreen() { return ZAddFriend2View::getInstance(); }

  // The server pushes the friend list.
  static void pushFriends(const std::vector<std::string>& records) {
    ZsockBusiness::handleMsg("1100|0" + join(records));
  }
  // The server answers with a candidate list (1101 suggestions, 1102 a search).
  static void answerList(unsigned code, const std::vector<std::string>& records) {
    ZsockBusiness::handleMsg(std::to_string(code) + "|0" + join(records));
  }

  static std::vector<uint32_t> rowIds() {
    std::vector<uint32_t> ids;
    for (const auto* row : screen().rows()) ids.push_back(row->getPuid());
    return ids;
  }
  static std::vector<std::string> listedNames() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < addScreen().rowsListed(); ++i)
      names.push_back(addScreen().rows()[i]->nickName().text());
    return names;
  }

  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }
};

TEST_F(Friends, ThePushIsReadFromEachFieldsFirstPieceAndReplacesTheList) {
  pushFriends({friendRecord(7, 30, "阿飞") + "`ignored^1^2", friendRecord(9, 12), friendRecord(3, 30),
               friendRecord(9, 15, "新名字")});
  ASSERT_EQ(friends().size(), 3u);
  const auto afei = friends().getFriendModelOne(7);
  ASSERT_NE(afei, nullptr);
  EXPECT_EQ(afei->getNickName(), "阿飞");
  EXPECT_EQ(afei->getApDesc(), "80~120");
  EXPECT_EQ(afei->getDefendDesc(), "40~60");
  // A later record of one id overwrites the earlier one.
  EXPECT_EQ(friends().getFriendModelOne(9)->getNickName(), "新名字");
  // Highest level first; friends of one level by id.
  std::vector<uint32_t> order;
  for (const auto& f : friends().getFriendArr()) order.push_back(f->getPuid());
  EXPECT_EQ(order, (std::vector<uint32_t>{3, 7, 9}));

  // Broken values read as 0; a new push replaces everything.
  pushFriends({"x^^abc", ""});
  ASSERT_EQ(friends().size(), 1u);
  EXPECT_EQ(friends().getFriendModelOne(0)->getLevel(), 0);
  pushFriends({});
  EXPECT_EQ(friends().size(), 0u);
  ZmeModel::getInstance().setUserLevel(15);
  EXPECT_EQ(friends().getFriendNumDesc(), "好友数量：0/15");
}

TEST_F(Friends, TheHomeButtonOpensTheListNineRowsAtATime) {
  std::vector<std::string> records;
  for (uint32_t id = 1; id <= 10; ++id) records.push_back(friendRecord(id, 40 - int(id)));
  pushFriends(records);
  ZmeModel::getInstance().setUserLevel(12);
  ZHome2View::getInstance().show();
  press(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "btnFriends"));
  ASSERT_TRUE(screen().view()->visible());
  EXPECT_TRUE(screen().frontUi()->visible());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());
  EXPECT_EQ(screen().friendNum().text(), "好友数量：10/12");
  EXPECT_EQ(rowIds(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_DOUBLE_EQ(screen().rows()[4]->view()->y(), 4 * screen().rowHeight());
  EXPECT_EQ(rt::child<rt::TextField>(*screen().rows()[0]->view(), "level").text(), "39");

  // Paging onto the third page (three rows a page) reaches the last loaded rows: the tenth is added.
  EXPECT_EQ(screen().scroll().totalPage(), 2);
  screen()._show();
  EXPECT_EQ(rowIds().size(), 10u);
  screen()._show();
  EXPECT_EQ(rowIds().size(), 10u);

  // A push while the screen is open changes nothing until it is shown again.
  pushFriends({friendRecord(50, 1)});
  EXPECT_EQ(rowIds().size(), 10u);
  screen().show();
  EXPECT_EQ(rowIds(), std::vector<uint32_t>{50});
}

TEST_F(Friends, ThePopupWritesShowsTheTroopOrDeletes) {
  pushFriends({friendRecord(4000000000u, 20), friendRecord(8, 10)});
  screen().show();
  auto* row = screen().row(4000000000u);
  ASSERT_NE(row, nullptr);
  tap(row->comBtn());
  ASSERT_TRUE(popup().view()->visible());
  EXPECT_EQ(popup().getPuid(), 4000000000u);
  EXPECT_DOUBLE_EQ(popup().view()->y(), 200);

  // The troop: asked for, and the popup stays until the troop view opens on the answer.
  press(popup().troopBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1107|4000000000"});
  EXPECT_TRUE(popup().view()->visible());

  // A message: the compose dialog in its friend mode, for this friend.
  press(popup().sendMsgBtn());
  EXPECT_FALSE(popup().view()->visible());
  auto& compose = ZchatSendMsgView::getInstance();
  ASSERT_TRUE(compose.view()->visible());
  EXPECT_EQ(compose.type(), ZchatSendMsgView::SEND_MSG_TO_FRIEND);
  press(compose.sendBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1105|4000000000|说点什么好呢。。。"});

  // Delete: sent at once, the row greyed and deaf; the list is the server's until its next push.
  tap(screen().row(8)->comBtn());
  press(popup().deleteFriendBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1106|8"});
  EXPECT_FALSE(popup().view()->visible());
  EXPECT_DOUBLE_EQ(screen().row(8)->view()->alpha(), 0.5);
  tap(screen().row(8)->comBtn());
  EXPECT_FALSE(popup().view()->visible());
  screen().show();
  ASSERT_NE(screen().row(8), nullptr);
  EXPECT_DOUBLE_EQ(screen().row(8)->view()->alpha(), 1);
  tap(screen().row(8)->comBtn());
  EXPECT_TRUE(popup().view()->visible());
  press(popup().closeBtn());
  EXPECT_FALSE(popup().view()->visible());
  EXPECT_TRUE(sent().empty());
}

TEST_F(Friends, TheAddButtonsAnswerOpensTheAddFriendScreen) {
  pushFriends({});
  screen().show();
  press(screen().btnAddFriend());
  EXPECT_EQ(sent(), std::vector<std::string>{"1101"});
  EXPECT_FALSE(addScreen().view()->visible());

  answerList(1101, {candidate(5, 33, "林月如"), candidate(6, 8, "李逍遥"), candidate(5, 34, "林月如二")});
  ASSERT_TRUE(addScreen().view()->visible());
  EXPECT_FALSE(screen().view()->visible());
  // The server's order; a repeated id takes the earlier place.
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"林月如二", "李逍遥"}));
  EXPECT_EQ(addScreen().rows()[0]->defendDesc().text(), "?");
  EXPECT_EQ(rt::child<rt::TextField>(*addScreen().rows()[0]->view(), "apDesc").text(), "50~90");
  EXPECT_DOUBLE_EQ(addScreen().btnRefresh().y(), 2 * addScreen().rowHeight());
  EXPECT_DOUBLE_EQ(addScreen().btnRefresh().x(), 0);

  // A row asks to be friends through the compose dialog; the screen stays beneath.
  tap(addScreen().rows()[1]->addFriendBtn());
  auto& compose = ZchatSendMsgView::getInstance();
  ASSERT_TRUE(compose.view()->visible());
  EXPECT_EQ(compose.title().text(), "好友邀请");
  press(compose.sendBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1103|6|出于对你的仰慕之情，想加你为好朋友！"});
  EXPECT_TRUE(addScreen().view()->visible());

  // Back to the friend screen.
  press(addScreen().btnBack());
  EXPECT_TRUE(screen().view()->visible());
  EXPECT_FALSE(addScreen().view()->visible());
}

TEST_F(Friends, SearchSendsTheTypedNameWithoutSeparatorsAndItsAnswerEmptiesTheField) {
  answerList(1101, {});
  EXPECT_EQ(addScreen().rowsListed(), 0u);
  // An empty list shows the refresh button alone at its top.
  EXPECT_DOUBLE_EQ(addScreen().btnRefresh().y(), 0);
  EXPECT_EQ(addScreen().btnRefresh().parent()->numChildren(), 1);

  addScreen().searchText().typeText("林^月|如");
  press(addScreen().searchBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1102|林月如"});
  EXPECT_EQ(addScreen().searchText().text(), "林^月|如");
  answerList(1102, {candidate(5, 33, "林月如")});
  EXPECT_EQ(addScreen().searchText().text(), "");
  EXPECT_EQ(listedNames(), std::vector<std::string>{"林月如"});
  // An empty search is sent as well.
  press(addScreen().searchBtn());
  EXPECT_EQ(sent(), std::vector<std::string>{"1102|"});
  // A failed search leaves the pool and the screen as they were.
  addScreen().hide();
  ZsockBusiness::handleMsg("1102|-13000");
  EXPECT_FALSE(addScreen().view()->visible());
  EXPECT_EQ(ZAddFriend2Model::getInstance().getAddFriendArr().size(), 1u);
}

TEST_F(Friends, ALaterListReusesTheRowsByPlace) {
  std::vector<std::string> twenty, twelve;
  for (uint32_t id = 1; id <= 20; ++id) twenty.push_back(candidate(id));
  for (uint32_t id = 101; id <= 112; ++id) twelve.push_back(candidate(id, 1, "新" + std::to_string(id)));
  answerList(1101, twenty);
  ASSERT_EQ(addScreen().rows().size(), 20u);
  std::vector<const rt::DisplayObject*> first;
  for (const auto& row : addScreen().rows()) first.push_back(row->view().get());

  answerList(1101, twelve);
  EXPECT_EQ(addScreen().rows().size(), 20u);
  EXPECT_EQ(addScreen().rowsListed(), 12u);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(addScreen().rows()[i]->view().get(), first[i]);
  EXPECT_EQ(addScreen().rows()[11]->getPuid(), 112u);
  EXPECT_EQ(addScreen().rows()[12]->view()->parent(), nullptr);
  EXPECT_DOUBLE_EQ(addScreen().btnRefresh().y(), 12 * addScreen().rowHeight());
}

TEST_F(Friends, TheRefreshButtonWaitsForItsAnswerButNeverForEver) {
  struct Case {
    const char* what;
    const char* server;  // what comes back; nullptr: nothing
    int64_t waitMs;
  } cases[] = {
      {"the answer", "1101|0|1`甲`1`1`1", 0},
      {"a failed result of the request", "1101|-13000", 0},
      {"no answer for three seconds", nullptr, ZAddFriend2View::REFRESH_REARM_MS},
  };
  answerList(1101, {candidate(1)});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(addScreen().refreshEnabled());
    press(addScreen().btnRefresh());
    EXPECT_EQ(sent(), std::vector<std::string>{"1101"});
    EXPECT_FALSE(addScreen().refreshEnabled());
    // A second tap while the list is on its way sends nothing, by finger or by code.
    tap(addScreen().btnRefresh());
    press(addScreen().btnRefresh());
    rt.advance(ZAddFriend2View::REFRESH_REARM_MS - 1);
    press(addScreen().btnRefresh());
    EXPECT_TRUE(sent().empty());
    if (c.server) ZsockBusiness::handleMsg(c.server);
    rt.advance(c.waitMs ? 1 : 0);
    EXPECT_TRUE(addScreen().refreshEnabled());
  }
  // The answer of a search does not arm a waiting refresh.
  press(addScreen().btnRefresh());
  sent();
  answerList(1102, {});
  EXPECT_FALSE(addScreen().refreshEnabled());
  rt.advance(ZAddFriend2View::REFRESH_REARM_MS);
  tap(addScreen().btnRefresh());
  EXPECT_EQ(sent(), std::vector<std::string>{"1101"});
}

TEST_F(Friends, HostileNamesShowAsTheyStand) {
  const std::string huge(10000, 'x');
  const std::string markup = "<font size='200' color='#FF0000'>大</font><img src='http://evil/x.png'>";
  pushFriends(
      {friendRecord(1, 9, markup), friendRecord(2, 8, huge), friendRecord(3, 7, "<b>未闭合"), friendRecord(4, 6, "")});
  screen().show();
  ASSERT_EQ(rowIds().size(), 4u);
  const auto& shown = screen().row(1)->nickName();
  EXPECT_FALSE(shown.isHtml());
  EXPECT_EQ(shown.text(), markup);
  // A very long name stays within its box.
  const auto& longName = screen().row(2)->nickName();
  EXPECT_EQ(longName.text(), huge);
  EXPECT_LE(longName.width(), rt::child<rt::TextField>(*ZfriendOneViewWrap().view(), "nickName").width());

  answerList(1101, {candidate(1, 1, markup), candidate(2, 1, huge), "garbage-without-fields"});
  ASSERT_EQ(addScreen().rowsListed(), 3u);
  EXPECT_EQ(addScreen().rows()[0]->nickName().text(), markup);
  EXPECT_FALSE(addScreen().rows()[0]->nickName().isHtml());
  EXPECT_EQ(addScreen().rows()[2]->getPuid(), 0u);
}

}  // namespace
