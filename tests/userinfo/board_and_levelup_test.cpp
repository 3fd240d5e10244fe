// The announcement board (its list from the notice table, the entry layout, showing over the home screen and
// closing) and the level-up dialog (its texts from the level-up push, showing over the current screen).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "Zannouncement/ZannouncementOneView.h"
#include "Zannouncement/ZannouncementView.h"
#include "ZuserUpLevel/ZuserUpLevelModel.h"
#include "ZuserUpLevel/ZuserUpLevelView.h"
#include "config/Zconfig.h"
#include "data/ZannouncementPrototype.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "scroll/Scroll.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// Fixture for the announcement board tests. Each test fills the notice table itself through
// makeRecords, or leaves it empty, and then calls show, which builds the entries from that table.
class Board : public MainUiTest {
 protected:
  static ZannouncementView& board() { return ZannouncementView::getInstance(); }
  // The entries in the order they were added to the scroll's content. A child of any other type
  // comes back as null, so the tests that dereference these pointers also rely on the content
  // holding nothing but entries.
  static std::vector<ZannouncementOneView*> entries() {
    std::vector<ZannouncementOneView*> out;
    for (const auto& c : board().content().children()) out.push_back(dynamic_cast<ZannouncementOneView*>(c.get()));
    return out;
  }
  /// The shipped separator picture in the start-up loader, as the start-up fetched it.
  void loadSeparator() {
    // Read in binary mode so that the image bytes arrive unchanged. A file that can't be opened
    // gives an empty string here, not an error; the test that uses this helper notices it by
    // checking that the picture is not empty.
    std::ifstream in(std::string(ZCLIENT_SOURCE_DIR) + "/assets2/common/seperator.png", std::ios::binary);
    rt.fetcher.files[Zcommon::getResourceUrl("common", "seperator.png")] =
        std::string(std::istreambuf_iterator<char>(in), {});
    auto& loader = ZinitLoading::getInstance().loader;
    loader.start();
    // One delivery may not be enough to finish the loader, so deliveries repeat until it reports
    // the end. The limit of 100 keeps a loader that never finishes from hanging the test.
    for (int i = 0; i < 100 && !loader.isFinished(); ++i) rt.fetcher.deliver();
  }
};

TEST_F(Board, OneEntryANoticeInIdOrderEachBelowTheLastWithAGap) {
  // The table lists ids 3, 1, 2 so that table order and id order differ. The second message is 40
  // characters, one space and 400 more without a break, so wrapping can't depend on spaces alone.
  ASSERT_EQ(Zprototype::makeRecords("ZannouncementPrototype",
                                    R"([{"id":3,"title":"三","msg":"短"},
                                        {"id":1,"title":"版本更新","msg":"新武将登场。"},
                                        {"id":2,"title":"活动","msg":")" +
                                        std::string(40, 'x') + " " + std::string(400, 'y') + R"("}])"),
            3);
  board().show();
  const auto list = entries();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->titleField().text(), "版本更新");
  EXPECT_EQ(list[1]->titleField().text(), "活动");
  EXPECT_EQ(list[2]->titleField().text(), "三");
  EXPECT_EQ(list[0]->textField().text(), "  新武将登场。\n") << "indented and followed by an empty line";

  // The first entry starts at 0 with no gap above it; the gap counts only between neighbours,
  // which is why the loop below starts at 1.
  EXPECT_DOUBLE_EQ(list[0]->y(), 0);
  for (std::size_t i = 1; i < list.size(); ++i)
    EXPECT_DOUBLE_EQ(list[i]->y(), list[i - 1]->y() + list[i - 1]->height() + ZannouncementView::ENTRY_GAP) << i;
  for (const auto* e : list) {
    // The text starts at a fixed offset under the title, while the separator follows the measured
    // text height. A longer message therefore pushes its separator down, and the next entry with
    // it.
    EXPECT_DOUBLE_EQ(e->textField().y(), ZannouncementOneView::TITLE_HEIGHT + ZannouncementOneView::TEXT_GAP);
    EXPECT_DOUBLE_EQ(e->separator().y(), e->textField().y() + e->textField().height());
    // Neither text field takes the pointer itself.
    EXPECT_FALSE(e->titleField().mouseEnabled);
    EXPECT_FALSE(e->textField().mouseEnabled);
  }
  // The long message wraps within the column and makes its entry taller than a short one.
  EXPECT_GT(list[1]->textField().numLines(), 2);
  // The half pixel leaves room for rounding in the measured text width.
  EXPECT_LE(list[1]->textField().width(), ZannouncementOneView::COLUMN_WIDTH + 0.5);
  EXPECT_GT(list[1]->height(), list[0]->height());

  // A second show lists the same notices again, not twice.
  board().show();
  EXPECT_EQ(entries().size(), 3u);
  // The content's x is relative to the scroll, so it stays 0 while the scroll itself carries the
  // list's position on the board.
  EXPECT_DOUBLE_EQ(board().content().x(), 0);
  EXPECT_DOUBLE_EQ(board().scroll().x(), ZannouncementView::LIST_X);
  EXPECT_DOUBLE_EQ(board().scroll().y(), ZannouncementView::LIST_Y);
  EXPECT_DOUBLE_EQ(board().scroll().height(), ZannouncementView::LIST_HEIGHT);
}

TEST_F(Board, ASingleNoticeStandsAtTheTop) {
  ASSERT_EQ(Zprototype::makeRecords("ZannouncementPrototype", R"([{"id":7,"title":"维护","msg":"今晚维护。"}])"), 1);
  board().show();
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_DOUBLE_EQ(entries()[0]->y(), 0);
}

TEST_F(Board, AnEmptyTableShowsAnEmptyBoard) {
  board().show();
  EXPECT_TRUE(entries().empty());
  EXPECT_TRUE(board().view()->visible());
}

TEST_F(Board, TheFirstTroopPushOpensTheHomeScreenWithTheBoardOverItAndClosingLeavesHome) {
  enableClickSound();
  ASSERT_EQ(Zprototype::makeRecords("ZannouncementPrototype", R"([{"id":1,"title":"公告","msg":"欢迎。"}])"), 1);
  ZMainUi2View::getInstance().show();
  ZsockBusiness::handleMsg("4005|0");
  const auto& stage = Zconfig::gameStage();
  ASSERT_TRUE(board().view()->visible());
  // The last child of the stage is drawn on top, so this index proves that the board covers the
  // home screen and the menu.
  EXPECT_EQ(stage->getChildIndex(board().view().get()), stage->numChildren() - 1);
  EXPECT_TRUE(ZHome2View::getInstance().view()->visible());
  EXPECT_EQ(ZMainUi2Model::getInstance().currModule, Zconfig::moduleList.home);

  // The count is taken before the tap, so only the sound of closing is measured and not any
  // earlier one.
  const int sounds = clickSounds();
  tap(board().closeBtn());
  EXPECT_FALSE(board().view()->visible());
  EXPECT_EQ(clickSounds(), sounds + 1);
  EXPECT_TRUE(ZHome2View::getInstance().view()->visible());
  EXPECT_TRUE(ZMainUi2View::getInstance().userInfo().visible());
}

TEST_F(Board, TheSeparatorIsTheStartUpLoadersPictureCentredUnderTheColumn) {
  // Has to run before show: entries built while the picture is not loaded get an empty separator,
  // as the next test shows.
  loadSeparator();
  const rt::Picture& first = board().getBitmapData();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(&board().getBitmapData(), &first) << "the same data on every call";
  ASSERT_EQ(Zprototype::makeRecords("ZannouncementPrototype",
                                    R"([{"id":1,"title":"a","msg":"b"},{"id":2,"title":"c","msg":"d"}])"),
            2);
  board().show();
  for (const auto* e : entries()) {
    // Comparing the data pointers, not the pixels, shows that the entries share one picture and
    // hold no copies of it.
    EXPECT_EQ(e->separator().picture().data(), first.data());
    // Half of the space left over goes on each side: a picture 20 pixels narrower than the column
    // would stand at x 10.
    EXPECT_DOUBLE_EQ(e->separator().x(), (ZannouncementOneView::COLUMN_WIDTH - first.width()) / 2);
  }
}

TEST_F(Board, WithoutTheSeparatorPictureTheEntriesStillStand) {
  ASSERT_EQ(Zprototype::makeRecords("ZannouncementPrototype", R"([{"id":1,"title":"a","msg":"b"}])"), 1);
  board().show();
  ASSERT_EQ(entries().size(), 1u);
  EXPECT_TRUE(entries()[0]->separator().picture().empty());
}

TEST_F(Board, MovesOutAndBackOnce) {
  board().show();
  // Called twice because a move that simply added the offset would end at double the distance; the
  // second call must change nothing. The same holds for moveIn, which would otherwise overshoot to
  // the negative offset.
  for (int i = 0; i < 2; ++i) board().moveOut();
  EXPECT_DOUBLE_EQ(board().view()->x(), Zconfig::moveOutOffsetX);
  for (int i = 0; i < 2; ++i) board().moveIn();
  EXPECT_DOUBLE_EQ(board().view()->x(), 0);
}

// Fixture for the level-up dialog, which is filled and shown by the 2004 push; the tests read its
// texts back by field name.
class LevelUp : public MainUiTest {
 protected:
  static ZuserUpLevelView& dialog() { return ZuserUpLevelView::getInstance(); }
  static std::string text(const char* name) { return dialog().field(name).text(); }
};

TEST_F(LevelUp, TheLevelUpPushFillsTheDialogOverTheCurrentScreen) {
  // Home becomes the current module before any push, so the loop can check that the dialog neither
  // hides that screen nor changes the module.
  ZHome2View::getInstance().show();
  (void)dialog();
  ZmeModel& me = ZmeModel::getInstance();
  // Known balances, so that a push that credited its reward would show in the checks after the
  // loop.
  me.setMoney(500);
  me.setCash(20);
  struct Case {
    std::string fields;
    std::vector<std::pair<const char*, const char*>> shown;
  };
  // Each text joins two fields that lie apart in the message. In the first case attack is the 4th
  // field, 120, and its former value the 9th, 110, which gives 110→120; friends pair the 6th, 25,
  // with the 12th, 20.
  const std::vector<Case> cases = {
      // energy max, exp max, level, ap, dp, friends, silver, gold, ap before, dp before, energy before, friends before
      {"66|1200|11|120|90|25|3000|10|110|85|63|20",
       {{"greetDesc", "恭喜主人达到等级11"},
        {"baseApIncDesc", "基础攻击力：110→120"},
        {"baseDefendIncDesc", "基础防御力：85→90"},
        {"maxEnergyIncDesc", "精力最大值：63→66"},
        {"maxFriendsIncDesc", "最大好友数量：20→25"},
        {"rewardSilver", "3000"},
        {"rewardGold", "10"}}},
      // The second level-up replaces the first; values that did not change stand on both sides of the arrow.
      {"66|1500|12|130|90|25|0|0|120|90|66|25",
       {{"greetDesc", "恭喜主人达到等级12"},
        {"baseDefendIncDesc", "基础防御力：90→90"},
        {"maxEnergyIncDesc", "精力最大值：66→66"},
        {"maxFriendsIncDesc", "最大好友数量：25→25"},
        {"rewardSilver", "0"}}},
  };
  const auto& stage = Zconfig::gameStage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // The previous case left the dialog open. Hiding it first makes the visibility check prove
    // that this push opened it.
    dialog().hide();
    ZsockBusiness::handleMsg("2004|0|" + c.fields);
    for (const auto& [name, shown] : c.shown) EXPECT_EQ(text(name), shown) << name;
    EXPECT_TRUE(dialog().view()->visible());
    EXPECT_EQ(stage->getChildIndex(dialog().view().get()), stage->numChildren() - 1);
    EXPECT_TRUE(ZHome2View::getInstance().view()->visible()) << "the screen below stays";
    EXPECT_EQ(ZMainUi2Model::getInstance().currModule, Zconfig::moduleList.home);
  }
  EXPECT_EQ(me.money(), 500) << "the reward is only shown";
  EXPECT_EQ(me.cash(), 20);
  // Unlike the reward, the level is taken over into the player's model; 12 comes from the second
  // push.
  EXPECT_EQ(me.userLevel(), 12u);
}

TEST_F(LevelUp, TheDialogIsCentredWithItsCloseButtonAndNoShareButton) {
  enableClickSound();
  auto& v = *dialog().view();
  EXPECT_FALSE(v.visible());
  // Position and centring are already set while the dialog is hidden, before any push has filled
  // it.
  EXPECT_DOUBLE_EQ(v.x(), (Zconfig::width - v.width()) / 2);
  EXPECT_DOUBLE_EQ(v.y(), (Zconfig::height - v.height()) / 2);
  EXPECT_FALSE(rt::child<rt::DisplayObject>(v, "sendTwitterBtn").visible());
  auto& close = dialog().closeBtn();
  auto& label = rt::child<rt::TextField>(v, "closeBtnTxt");
  // Button and label are placed in the dialog's own coordinates, so the stage size plays no part
  // here. Both share one centre line although their widths may differ.
  EXPECT_DOUBLE_EQ(close.x(), (v.width() - close.width()) / 2);
  EXPECT_DOUBLE_EQ(label.x(), (v.width() - label.width()) / 2);

  ZsockBusiness::handleMsg("2004|0|66|1200|11|120|90|25|3000|10|110|85|63|20");
  ASSERT_TRUE(v.visible());
  // A tap on the label reaches the button.
  const int sounds = clickSounds();
  tap(label);
  EXPECT_FALSE(v.visible());
  EXPECT_EQ(clickSounds(), sounds + 1);
}

TEST_F(LevelUp, MovesOutAndBackOnce) {
  auto& v = *dialog().view();
  // The dialog rests at its centred x and not at 0 like the board, so the moves are measured from
  // this value.
  const double x = v.x();
  for (int i = 0; i < 2; ++i) dialog().moveOut();
  EXPECT_DOUBLE_EQ(v.x(), x + Zconfig::moveOutOffsetX);
  for (int i = 0; i < 2; ++i) dialog().moveIn();
  EXPECT_DOUBLE_EQ(v.x(), x);
}

}  // namespace
