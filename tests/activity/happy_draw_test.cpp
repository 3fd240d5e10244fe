// The lucky-draw boards: stored from their messages, drawn face up with their pictures and cost line, shuffled
// under covers, drawn by a tap on a cover, and placed anew with the won card under the tapped place.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ZHappyDraw/ZHappyDrawController.h"
#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/pictures.h"

namespace {

ZHappyDrawController& controller() { return ZHappyDrawController::getInstance(); }

// Six cards: id~type~tableType~rewardNum~curRewardId~activityType. Card 1 is gold, card 2 silver, card 3 a
// hero, card 4 an item, card 5 a good, card 6 a prize of a table this client has no pictures for.
const std::string BOARD = "1~3~0~100~0~4^2~4~0~500~0~4^3~1~1~1~201~4^4~1~2~1~501~4^5~2~4~1~16~4^6~1~3~1~1~4";

class HappyDraw : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ASSERT_EQ(
        Zprototype::makeRecords("ZheroPrototype", R"([{"hid": 201, "heroName": "凌霜", "heroImage": "h201.png"}])"), 1);
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", R"([{"itemId": 501, "name": "青锋剑", "img": "i501.png"}])"),
              1);
    ASSERT_EQ(
        Zprototype::makeRecords("ZgoodPrototype", R"([{"goodId": 16, "goodName": "精力丹", "goodImg": "g16.png"}])"),
        1);
    rt.stage.addChild(view().view());
  }

  static ZHappyDrawView& view() { return controller().goldDrawView; }
  static ZHappyDrawModel& model() { return controller().goldModel; }
  static rt::DisplayObject& part(const std::string& path) {
    const rt::DisplayObject* at = view().view().get();
    std::size_t start = 0;
    while (true) {
      const std::size_t slash = path.find('/', start);
      at = &rt::child<rt::DisplayObject>(*at, path.substr(start, slash - start));
      if (slash == std::string::npos) return const_cast<rt::DisplayObject&>(*at);
      start = slash + 1;
    }
  }
  static std::string text(const std::string& name) { return rt::child<rt::TextField>(*view().view(), name).text(); }
  static bool shown(const std::string& name) { return part(name).visible(); }
  // The symbol or picture of box n: the name of the bg's second child, "" when there is none.
  static std::string prize(int n) {
    auto& bg = rt::child<rt::Container>(part("box" + std::to_string(n)), "bg");
    return bg.numChildren() > 1 ? bg.getChildAt(1)->name : "";
  }
  static std::vector<int> order() {
    std::vector<int> ids;
    for (const auto& c : model().vecReward) ids.push_back(c.id);
    return ids;
  }

  /// The full texts of the requests written since the last call.
  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }
};

TEST_F(HappyDraw, BoardsAreStoredAndTheirCostLineRead) {
  const struct {
    std::string message;
    const ZHappyDrawModel* board;
    int free;
    std::string line;
  } cases[] = {
      {"2400|0|2|50|" + BOARD, &controller().goldModel, 2, "今天还有2次免费抽奖的机会。"},
      {"2400|0|0|50|" + BOARD, &controller().goldModel, 0, "50/金每次"},
      {"2401|0|0|5000|" + BOARD, &controller().silverModel, 0, "5000/银每次"},
      {"2401|0|-3|5000|" + BOARD, &controller().silverModel, 0, "5000/银每次"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ZsockBusiness::handleMsg(c.message);
    EXPECT_EQ(c.board->todayFreeDrawNum, c.free);
    ASSERT_EQ(c.board->vecReward.size(), 6u);
    const ZHappyDrawView& v = c.board == &model() ? view() : controller().silverDrawView;
    EXPECT_EQ(rt::child<rt::TextField>(*v.view(), "drawCostDesc").text(), c.line);
  }
  const ZHappyDrawOneModel& hero = model().vecReward[2];
  EXPECT_EQ((std::vector<int>{hero.id, hero.type, hero.tableType, hero.rewardNum, hero.curRewardId, hero.activityType}),
            (std::vector<int>{3, 1, 1, 1, 201, 4}));

  // A short or garbled entry reads its missing values as 0; a refused board changes nothing.
  ZsockBusiness::handleMsg("2400|0|1|x|7~abc");
  EXPECT_EQ(model().drawCost, 0);
  ASSERT_EQ(model().vecReward.size(), 1u);
  EXPECT_EQ(model().vecReward[0].id, 7);
  EXPECT_EQ(model().vecReward[0].type, 0);
  controller().handleLoginDrawData(2400, {"-1", "9", "9", BOARD});
  EXPECT_EQ(model().vecReward.size(), 1u);
}

TEST_F(HappyDraw, CardsShowTheirPrizePictures) {
  ZsockBusiness::handleMsg("2400|0|1|50|" + BOARD);
  EXPECT_EQ(prize(1), "ZHappyDrawGold");
  EXPECT_EQ(prize(2), "ZsilverImg");
  // The coin has the box-picture size of the game type and stands centred in the box.
  auto& coin = part("box1/bg/ZHappyDrawGold");
  const double side = Zconfig::gameType == 1 ? 106 : 116;
  EXPECT_DOUBLE_EQ(coin.width(), side);
  EXPECT_DOUBLE_EQ(coin.x(), (part("box1/bg/frame").width() - side) / 2);
  for (const auto& [category, file] : std::vector<std::pair<std::string, std::string>>{
           {"hero", "h201.png"}, {"itemCardSmall", "i501.png"}, {"good", "s_g16.png"}}) {
    const std::string url = Zcommon::getLocalResUrl(category, file);
    EXPECT_NE(std::find(rt.fetcher.requested.begin(), rt.fetcher.requested.end(), url), rt.fetcher.requested.end())
        << url;
  }
  EXPECT_EQ(prize(6), "");
  // A redraw replaces the pictures rather than adding to them.
  ZsockBusiness::handleMsg("2400|0|1|50|2~4~0~1~0~4");
  EXPECT_EQ(prize(1), "ZsilverImg");
  EXPECT_EQ(rt::child<rt::Container>(part("box1"), "bg").numChildren(), 2);
}

TEST_F(HappyDraw, APictureThatArrivesAfterItsBoxWasRedrawnIsDropped) {
  rt.fetcher.files[Zcommon::getLocalResUrl("hero", "h201.png")] = ztest::pngBytes(300, 300);
  ZsockBusiness::handleMsg("2400|0|1|50|" + BOARD);
  rt.fetcher.deliver();
  // In time: the picture is shrunk to the box and added to it.
  auto& bg = rt::child<rt::Container>(part("box3"), "bg");
  ASSERT_EQ(bg.numChildren(), 2);
  EXPECT_LE(bg.getChildAt(1)->width(), part("box3/bg/frame").width());

  // Late: box 3 already shows the gold coin of the next board.
  ZsockBusiness::handleMsg("2400|0|1|50|" + BOARD);
  ZsockBusiness::handleMsg("2400|0|1|50|9~1~1~1~201~4^8~1~1~1~201~4^1~3~0~100~0~4");
  rt.fetcher.deliver();
  EXPECT_EQ(prize(3), "ZHappyDrawGold");
  EXPECT_EQ(bg.numChildren(), 2);
  EXPECT_EQ(rt::child<rt::Container>(part("box1"), "bg").numChildren(), 2);
}

TEST_F(HappyDraw, BeforeTheFirstBoardTheButtonsAndCoversDoNothing) {
  for (const char* name : {"shuffleBtn", "updateCardsBtn", "box1/cover"}) press(part(name));
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(shown("box1/cover"));
}

TEST_F(HappyDraw, ShufflingCoversAndMovesTheBoxesAndADrawPlacesTheWonCardUnderTheTap) {
  ZsockBusiness::handleMsg("2400|0|0|50|" + BOARD);
  EXPECT_EQ(view().shufflePoint(), (rt::Point{double(int((part("box6").x() - part("box1").x()) / 2)),
                                              double(int((part("box6").y() - part("box1").y()) / 2))}));
  const double homeX = part("box2").x();

  press(part("shuffleBtn"));
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(shown("box" + std::to_string(n) + "/cover"));
  EXPECT_FALSE(part("shuffleBtn").mouseEnabled);
  // The covers take no tap while the boxes move.
  press(part("box1/cover"));
  EXPECT_TRUE(sent().empty());
  rt.advance(300);
  EXPECT_DOUBLE_EQ(part("box2").x(), view().shufflePoint().x);
  EXPECT_TRUE(shown("drawCostDesc"));
  rt.advance(1500);
  EXPECT_DOUBLE_EQ(part("box2").x(), homeX);
  EXPECT_FALSE(shown("drawCostDesc"));
  EXPECT_EQ(text("descTxt"), "点击任一卡牌即可获得物品。");
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

  // One draw per shuffle: the second tap before the answer sends nothing, and the answer places the first card
  // under the tapped place.
  press(part("box3/cover"));
  press(part("box5/cover"));
  EXPECT_EQ(sent(), (std::vector<std::string>{"2402"}));
  model().random.seed(7);
  ZsockBusiness::handleMsg("2402|0|1");
  EXPECT_EQ(model().vecReward[2].id, 1);
  EXPECT_EQ(prize(3), "ZHappyDrawGold");
  auto ids = order();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(shown("box" + std::to_string(n) + "/cover"));
  EXPECT_TRUE(part("shuffleBtn").mouseEnabled);
  EXPECT_TRUE(shown("drawCostDesc"));
  EXPECT_EQ(text("descTxt"), "点击洗牌按钮，洗牌后点任意卡牌即可获得所属卡牌。");

  // New-board mode; its button asks for a board and returns to shuffle mode at once, the cards unchanged.
  EXPECT_FALSE(shown("shuffleBtn"));
  EXPECT_FALSE(shown("shuffleTxt"));
  EXPECT_TRUE(shown("updateCardsBtn"));
  EXPECT_EQ(text("updateCardsTxt"), "刷新卡牌");
  const auto before = order();
  press(part("updateCardsBtn"));
  EXPECT_EQ(sent(), (std::vector<std::string>{"2400"}));
  EXPECT_TRUE(shown("shuffleBtn"));
  EXPECT_FALSE(shown("updateCardsBtn"));
  EXPECT_EQ(order(), before);
}

TEST_F(HappyDraw, TheNewOrderIsRandomAndAnUnknownWonIdMovesNoCardIntoTheTap) {
  // Seeded alike, a draw naming no card gives the same order as a plain shuffle, so nothing was swapped in.
  ZsockBusiness::handleMsg("2401|0|0|5000|" + BOARD);
  ZHappyDrawModel& silver = controller().silverModel;
  silver.clkBoxPos = 0;
  silver.random.seed(11);
  ZsockBusiness::handleMsg("2403|0|99");
  std::vector<int> drawn;
  for (const auto& c : silver.vecReward) drawn.push_back(c.id);

  std::vector<int> plain{1, 2, 3, 4, 5, 6};
  std::mt19937 same(11);
  std::shuffle(plain.begin(), plain.end(), same);
  EXPECT_EQ(drawn, plain);

  // Over many draws each card reaches every place: the order is not fixed.
  std::vector<std::vector<int>> seen(6);
  for (int i = 0; i < 200; ++i) {
    silver.shuffle(-1);
    for (std::size_t p = 0; p < 6; ++p) seen[p].push_back(silver.vecReward[p].id);
  }
  for (auto& ids : seen) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(ids.size(), 6u);
  }
}

TEST_F(HappyDraw, ABoardAnswerDuringTheShuffleStopsItWithTheCardsFaceUp) {
  ZsockBusiness::handleMsg("2400|0|0|50|" + BOARD);
  const double homeX = part("box2").x();
  press(part("shuffleBtn"));
  rt.advance(450);
  ZsockBusiness::handleMsg("2400|0|0|50|" + BOARD);
  rt.advance(2000);
  EXPECT_DOUBLE_EQ(part("box2").x(), homeX);
  EXPECT_FALSE(shown("box4/cover"));
  EXPECT_TRUE(shown("drawCostDesc"));
  EXPECT_EQ(text("descTxt"), "点击洗牌按钮，洗牌后点任意卡牌即可获得所属卡牌。");
  EXPECT_TRUE(part("shuffleBtn").mouseEnabled);
  // Face up, the covers draw nothing.
  press(part("box4/cover"));
  EXPECT_TRUE(sent().empty());
}

TEST_F(HappyDraw, ARefusalOrALostAnswerLetsTheCoversDrawAgain) {
  ZsockBusiness::handleMsg("2400|0|0|50|" + BOARD);
  press(part("shuffleBtn"));
  rt.advance(1800);
  press(part("box2/cover"));
  EXPECT_EQ(sent(), (std::vector<std::string>{"2402"}));

  // Refused through the dispatcher: the toast, the covers and the order stay, and the next tap draws.
  ZsockBusiness::handleMsg("2402|-19003");
  EXPECT_EQ(ZTips::getInstance().msg(), "所需材料不足");
  EXPECT_TRUE(shown("box2/cover"));
  EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  press(part("box4/cover"));
  EXPECT_EQ(sent(), (std::vector<std::string>{"2402"}));

  // No answer: taps draw nothing for about three seconds, then one more.
  rt.advance(ZHappyDrawView::DRAW_ANSWER_WAIT_MS - 100);
  press(part("box4/cover"));
  EXPECT_TRUE(sent().empty());
  rt.advance(200);
  press(part("box6/cover"));
  press(part("box1/cover"));
  EXPECT_EQ(sent(), (std::vector<std::string>{"2402"}));
  // A refusal of the other board leaves this one waiting.
  ZsockBusiness::handleMsg("2403|-19003");
  press(part("box1/cover"));
  EXPECT_TRUE(sent().empty());

  // A refusal that reaches the handler itself works the same way.
  controller().handleDrawResult(2402, {"-19003"});
  press(part("box1/cover"));
  EXPECT_EQ(sent(), (std::vector<std::string>{"2402"}));
  ZsockBusiness::handleMsg("2402|0|3");
  EXPECT_EQ(model().vecReward[0].id, 3);
  EXPECT_FALSE(shown("box1/cover"));
}

TEST_F(HappyDraw, TheBoardStandsCentredBelowTheTopAndHideAllHidesBoth) {
  EXPECT_DOUBLE_EQ(view().view()->y(), 200);
  EXPECT_DOUBLE_EQ(view().view()->x(), (640 - view().view()->width()) / 2);
  controller().goldDrawView.show();
  controller().silverDrawView.show();
  controller().hideAll();
  EXPECT_FALSE(controller().goldDrawView.view()->visible());
  EXPECT_FALSE(controller().silverDrawView.view()->visible());
}

}  // namespace
