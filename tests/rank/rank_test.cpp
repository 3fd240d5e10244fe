// The rankings: the boards of RANK_ENTER as sent, one tab per rank type of the table, the first tab on every
// answer, a row's troop request, and answers the table does not know.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "Zrank/ZrankBtnWrap.h"
#include "Zrank/ZrankModel.h"
#include "Zrank/ZrankOneWrap.h"
#include "Zrank/ZrankView.h"
#include "common/ZProcessing.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"
#include "scroll/Scroll.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

class Rankings : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    // Filed out of order: the tabs stand in ascending id all the same.
    ASSERT_EQ(Zprototype::makeRecords("ZrankTypePrototype", R"([
      {"id": 3, "name": "防御"}, {"id": 1, "name": "等级"}, {"id": 2, "name": "攻击"}])"),
              3);
    enableClickSound();
    ZMainUi2View::getInstance().show();
    ZHome2View::getInstance().show();
    sent();
  }

  static ZrankView& screen() { return ZrankView::getInstance(); }
  static rt::Container& root() { return *screen().view(); }
  static std::string selfDesc() { return rt::child<rt::TextField>(root(), "rankSelfDesc").text(); }
  static bool busy() { return ZProcessing::getInstance().box().parent() != nullptr; }
  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }

  static std::vector<std::string> nicks() {
    std::vector<std::string> out;
    for (const auto& row : screen().rows()) out.push_back(rt::child<rt::TextField>(*row->view(), "nickName").text());
    return out;
  }
  static int selectedTab() {
    int found = -1;
    for (const auto& tab : screen().tabs())
      if (tab->selected()) {
        EXPECT_EQ(found, -1) << "two tabs selected";
        found = tab->id();
      }
    return found;
  }
  void tapTab(int index) { tap(rt::child<rt::DisplayObject>(*screen().tabs().at(std::size_t(index))->view(), "bg")); }

  static constexpr const char* TWO_BOARDS =
      "2100|0|1`您排第15名`45^风云客^1^45^500104`44^苏青岚^2^44^500105|3`您排第9名`30^石敢当^1^9800^abc";
};

}  // namespace

TEST_F(Rankings, TheButtonAsksAndTheAnswerOpensTheFirstTab) {
  press(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "rankBtn"));
  EXPECT_TRUE(busy());
  EXPECT_EQ(sent(), std::vector<std::string>{"2100"});
  ZsockBusiness::handleMsg(TWO_BOARDS);
  EXPECT_FALSE(busy());
  EXPECT_TRUE(root().visible());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());

  ASSERT_EQ(screen().tabs().size(), 3u);
  std::vector<std::string> labels;
  for (const auto& tab : screen().tabs()) {
    labels.push_back(rt::child<rt::TextField>(rt::child<rt::Container>(*tab->view(), "bg"), "btnName").text());
    EXPECT_EQ(rt::child<rt::TextField>(rt::child<rt::Container>(*tab->view(), "front"), "btnName").text(),
              labels.back());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"等级", "攻击", "防御"}));
  EXPECT_EQ(selectedTab(), 1);
  EXPECT_EQ(selfDesc(), "您排第15名");
  EXPECT_EQ(nicks(), (std::vector<std::string>{"风云客", "苏青岚"}));
  const auto& second = *screen().rows()[1]->view();
  EXPECT_EQ(second.y(), screen().rowHeight());
  EXPECT_EQ(rt::child<rt::TextField>(second, "level").text(), "44");
  EXPECT_EQ(rt::child<rt::TextField>(second, "orderId").text(), "2");
  EXPECT_EQ(rt::child<rt::TextField>(second, "reward").text(), "44");
  EXPECT_EQ(screen().rows()[1]->puid(), 500105u);

  // Tab 2 has no board: an empty list, the standing line left as it was. Tab 3 has its own.
  tapTab(1);
  EXPECT_EQ(selectedTab(), 2);
  EXPECT_TRUE(screen().rows().empty());
  EXPECT_EQ(screen().rowList()->viewPort()->numChildren(), 0);
  EXPECT_EQ(selfDesc(), "您排第15名");
  tapTab(2);
  EXPECT_EQ(selectedTab(), 3);
  EXPECT_EQ(selfDesc(), "您排第9名");
  EXPECT_EQ(nicks(), std::vector<std::string>{"石敢当"});

  // The selected tab takes no tap.
  const int sounds = clickSounds();
  tap(*screen().tabs()[2]->view());
  EXPECT_EQ(clickSounds(), sounds);

  // Every opening asks again and comes back on the first tab.
  ZHome2View::getInstance().show();
  press(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "rankBtn"));
  EXPECT_EQ(sent(), std::vector<std::string>{"2100"});
  ZsockBusiness::handleMsg(TWO_BOARDS);
  EXPECT_EQ(selectedTab(), 1);
  EXPECT_EQ(nicks(), (std::vector<std::string>{"风云客", "苏青岚"}));
}

TEST_F(Rankings, ARowAsksForThatPlayersTroop) {
  ZsockBusiness::handleMsg(TWO_BOARDS);
  tap(rt::child<rt::DisplayObject>(*screen().rows()[1]->view(), "comBtn"));
  EXPECT_EQ(sent(), std::vector<std::string>{"1107|500105"});
  // A player id that is no number asks with 0.
  tapTab(2);
  tap(rt::child<rt::DisplayObject>(*screen().rows()[0]->view(), "comBtn"));
  EXPECT_EQ(sent(), std::vector<std::string>{"1107|0"});
}

TEST_F(Rankings, BoardsAreShownAsSent) {
  // Two boards of one type: the first is shown. Nicknames are plain text, markup and all.
  ZsockBusiness::handleMsg("2100|0|1`第一`1^<b>粗</b>^1^1^7|1`第二`2^乙^2^2^8");
  EXPECT_EQ(selfDesc(), "第一");
  ASSERT_EQ(nicks(), std::vector<std::string>{"<b>粗</b>"});
  EXPECT_TRUE(rt::child<rt::TextField>(*screen().rows()[0]->view(), "nickName").htmlText().empty());
  // A board with no rows, and short rows that read what they have.
  ZsockBusiness::handleMsg("2100|0|1`只有一行|2`短`9^丙");
  EXPECT_TRUE(screen().rows().empty());
  EXPECT_EQ(selfDesc(), "只有一行");
  tapTab(1);
  EXPECT_EQ(nicks(), std::vector<std::string>{"丙"});
  EXPECT_EQ(screen().rows()[0]->puid(), 0u);
}

TEST_F(Rankings, AnUnknownRankTypeGivesAnEmptyScreenAndNoBusyOverlay) {
  ZProcessing::getInstance().show();
  ZsockBusiness::handleMsg("2100|0|9`未知`1^某人^1^1^5|");
  EXPECT_FALSE(busy());
  EXPECT_TRUE(root().visible());
  EXPECT_EQ(selectedTab(), 1);
  EXPECT_TRUE(screen().rows().empty());
  for (int t = 1; t < 3; ++t) {
    tapTab(t);
    EXPECT_TRUE(screen().rows().empty());
  }
  // An error answer is the dispatcher's toast and opens nothing.
  ZHome2View::getInstance().show();
  ZProcessing::getInstance().show();
  ZsockBusiness::handleMsg("2100|-1");
  EXPECT_FALSE(busy());
  EXPECT_FALSE(root().visible());
}

TEST_F(Rankings, MovesOutAndBack) {
  ZsockBusiness::handleMsg(TWO_BOARDS);
  screen().moveOut();
  EXPECT_GE(root().x(), Zconfig::moveOutOffsetX);
  screen().moveIn();
  EXPECT_EQ(root().x(), 0);
}

TEST(RankingsWithoutTable, NoTabsStillOpens) {
  rt::test::TestRuntime rt;
  rt.stage.addChild(Zconfig::gameStage());
  (void)ZrankView::getInstance();
  ZsockBusiness::handleMsg("2100|0|1`x`1^a^1^1^2");
  EXPECT_TRUE(ZrankView::getInstance().tabs().empty());
  EXPECT_TRUE(ZrankView::getInstance().view()->visible());
  EXPECT_TRUE(ZrankView::getInstance().rows().empty());
  Zconfig::gameStage()->removeFromParent();
}
