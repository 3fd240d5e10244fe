// The training screen: the look each card gets, the sacrifice button by mode, the action button, the two tabs,
// the back button, and the answers of the offer, the rebirth question, the trainings and the rebirth, also when
// they name a card the pools no longer hold.

#include <gtest/gtest.h>

#include "ZCard2/ZcardInfoWrap.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "Ztrain2/ZtrainController.h"
#include "ZtrainSel2/ZtrainSelController.h"
#include "ZtrainSuccess/ZtrainSuccessView.h"
#include "config/Zconfig.h"
#include "train_fixture.h"

namespace {

std::string label() { return TrainTest::text(*ZtrainView::getInstance().view(), "trainBtnName"); }
std::string title() { return TrainTest::text(*ZtrainView::getInstance().view(), "trainViewName"); }
std::string side() { return ZtrainView::getInstance().face().cardDesc().text(); }
bool tabSelected(const char* tab) {
  const auto& button = rt::child<rt::Container>(*ZtrainView::getInstance().view(), tab);
  const bool sel = rt::child<rt::DisplayObject>(button, "selBtn").visible();
  EXPECT_NE(sel, rt::child<rt::DisplayObject>(button, "notSelBtn").visible()) << tab;
  return sel;
}

}  // namespace

TEST_F(TrainTest, EachCardGetsTheLookThatSuitsIt) {
  ZtrainModel::getInstance().trainSelDesc = "offer text";
  ZtrainModel::getInstance().turnDesc = "turn text";
  struct Case {
    const char* what;
    std::shared_ptr<ZcardModelInterface> card;
    bool turn;
  };
  const Case cases[] = {
      {"3 stars at 30", hero(1, 30, 3), true},         {"5 stars at 50", hero(2, 50, 5), true},
      {"3 stars at 29", hero(3, 29, 3), false},        {"2 stars at 20", hero(4, 20, 2), false},
      {"item 3 stars at 30", item(501, 5, 30), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    screen().show(c.card);
    EXPECT_EQ(screen().getCardModelInterface(), c.card);
    EXPECT_EQ(screen().face().card(), c.card);
    EXPECT_TRUE(screen().view()->visible());
    EXPECT_EQ(label(), c.turn ? "转生" : "强化");
    EXPECT_EQ(title(), c.turn ? "卡牌转生" : "卡牌强化");
    EXPECT_EQ(tabSelected("turnSelBtn"), c.turn);
    EXPECT_EQ(tabSelected("trainSelBtn"), !c.turn);
    EXPECT_EQ(side(), c.turn ? "turn text" : "offer text");
    // Showing a card never puts the screen in turn mode.
    EXPECT_EQ(screen().trainType(), ZtrainView::TRAIN_TYPE_TRAIN);
  }
  // The frame stands above the screen, its notice bar and info bar shown.
  EXPECT_TRUE(text(*screen().view(), "txtSelectTrainCards") == "选材料卡");
}

TEST_F(TrainTest, SacrificeButtonOpensTheListOnlyInTrainMode) {
  const auto ready = hero(1, 30, 3);
  (void)hero(2, 1, 1, 201);
  screen().showRemvoeSelOffer(ready);
  pressIn(*screen().view(), "selOffer");
  EXPECT_TRUE(list().view()->visible());
  EXPECT_EQ(list().target(), ready);
  EXPECT_FALSE(screen().view()->visible());

  // After the turn tab the list stays shut: at the cap silently, below it with a toast.
  screen().show(ready);
  pressIn(*screen().view(), "turnSelBtn");
  EXPECT_EQ(sent(), std::vector<std::string>{"3002|1"});
  EXPECT_EQ(screen().trainType(), ZtrainView::TRAIN_TYPE_TURN);
  list().hide();
  pressIn(*screen().view(), "selOffer");
  EXPECT_FALSE(list().view()->visible());
  EXPECT_EQ(toast(), "");
  // The turn tab tests no level: on a hero below its cap it asks too, and the list then refuses.
  screen().show(hero(3, 25, 3));
  pressIn(*screen().view(), "turnSelBtn");
  EXPECT_EQ(sent(), std::vector<std::string>{"3002|3"});
  pressIn(*screen().view(), "selOffer");
  EXPECT_EQ(toast(), "不能够转生，因为级别没有满");
  EXPECT_FALSE(list().view()->visible());

  // The train tab puts the mode back, empties the list and shows the training look on the turnable hero.
  screen().show(ready);
  pressIn(*screen().view(), "trainSelBtn");
  EXPECT_EQ(screen().trainType(), ZtrainView::TRAIN_TYPE_TRAIN);
  EXPECT_EQ(label(), "强化");
  EXPECT_TRUE(list().rows().empty());
  pressIn(*screen().view(), "selOffer");
  EXPECT_TRUE(list().view()->visible());
}

TEST_F(TrainTest, ActionButtonSendsByItsLabelAndNeedsATick) {
  const auto target = hero(1, 5, 2);
  (void)hero(2, 1, 1);
  screen().showRemvoeSelOffer(target);
  pressIn(*screen().view(), "trainBtn");
  EXPECT_EQ(toast(), "没有选择祭品");
  EXPECT_TRUE(sent().empty());

  list().show(target);
  tick({2});
  screen().show(target);
  pressIn(*screen().view(), "trainBtn");
  EXPECT_EQ(sent(), std::vector<std::string>{"3001"});

  const auto sword = item(501, 9, 3);
  (void)item(502, 10);
  screen().showRemvoeSelOffer(sword);
  list().show(sword);
  tick({10});
  screen().show(sword);
  pressIn(*screen().view(), "trainBtn");
  EXPECT_EQ(sent(), std::vector<std::string>{"3006"});

  // The rebirth look sends the rebirth, with or without ticks.
  screen().showRemvoeSelOffer(hero(3, 30, 3));
  pressIn(*screen().view(), "trainBtn");
  EXPECT_EQ(sent(), std::vector<std::string>{"3004"});
}

TEST_F(TrainTest, TurnTabOnAnItemEmptiesTheListAndRefuses) {
  const auto sword = item(501, 9, 3);
  (void)item(502, 10);
  screen().showRemvoeSelOffer(sword);
  list().show(sword);
  ASSERT_EQ(list().rows().size(), 1u);
  screen().show(sword);
  pressIn(*screen().view(), "turnSelBtn");
  EXPECT_TRUE(list().rows().empty());
  EXPECT_EQ(toast(), "目前只有英雄才能够转生");
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(screen().trainType(), ZtrainView::TRAIN_TYPE_TRAIN);
}

TEST_F(TrainTest, BackLeadsWhereTheScreenWasEntered) {
  enableClickSound();
  screen().show(hero(1, 5, 2));
  const int before = clickSounds();
  pressIn(*screen().view(), "backBtn");
  EXPECT_EQ(clickSounds(), before + 1);
  EXPECT_TRUE(screen().view()->visible());

  screen().setBackScene(Zconfig::TRAIN_BACK_TYPE_TROOP);
  pressIn(*screen().view(), "backBtn");
  EXPECT_EQ(ZMainUi2Model::getInstance().currModule, Zconfig::moduleList.troop);
  EXPECT_EQ(screen().backScene(), Zconfig::TRAIN_BACK_TYPE_TROOP);
}

TEST_F(TrainTest, OfferAnswerWritesTheDescriptionAndBringsTheScreenBack) {
  const auto target = hero(1, 5, 2);
  screen().showRemvoeSelOffer(target);
  list().show(target);
  ZsockBusiness::handleMsg("3000|0|10|20|90|x|200");
  EXPECT_EQ(ZtrainModel::getInstance().trainSelDesc,
            "卡牌升级所需：\n经验 200\n强化效果：\n经验 +10~20\n强化消耗\n银币 90");
  EXPECT_TRUE(screen().view()->visible());
  EXPECT_FALSE(list().view()->visible());
  EXPECT_EQ(side(), ZtrainModel::getInstance().trainSelDesc);

  // The description belongs to no card: the next card entering the training look shows it too.
  screen().showRemvoeSelOffer(hero(2, 3, 1));
  EXPECT_EQ(side(), ZtrainModel::getInstance().trainSelDesc);
  // An answer without data reads as zeros.
  ZsockBusiness::handleMsg("3005|0");
  EXPECT_EQ(side(), "卡牌升级所需：\n经验 0\n强化效果：\n经验 +0~0\n强化消耗\n银币 0");
}

TEST_F(TrainTest, RebirthQuestionAnswerShowsTheCardItWasAskedFor) {
  const auto asked = hero(1, 30, 3);
  ZtrainModel::getInstance().turnCardModelInterface = asked;
  screen().show(hero(2, 5, 2));
  ZsockBusiness::handleMsg("3002|0|x|普|真|2|同名卡两张");
  EXPECT_EQ(ZtrainModel::getInstance().turnDesc,
            "-转生效果:\n卡称谓:\n普→真\n卡技能:\n2阶克制技能\n-转生需求:\n同名卡两张");
  EXPECT_EQ(screen().getCardModelInterface(), asked);
  EXPECT_EQ(side(), ZtrainModel::getInstance().turnDesc);
  EXPECT_EQ(label(), "转生");
  EXPECT_EQ(title(), "卡牌转生");
  EXPECT_TRUE(tabSelected("turnSelBtn"));

  // The handler itself refuses any result but "0".
  ZtrainModel::getInstance().turnDesc = "kept";
  ZtrainController::getInstance().handEnterTurnData({"-40001", "x", "a", "b", "1", "c"});
  EXPECT_EQ(toast(), "用户没有该英雄");
  EXPECT_EQ(ZtrainModel::getInstance().turnDesc, "kept");
}

TEST_F(TrainTest, TrainingAnswersRedrawTheFaceAndRemoveTheSacrifices) {
  const auto target = hero(1, 5, 2);
  (void)hero(2, 1, 1);
  (void)hero(3, 1, 2);
  (void)hero(4, 1, 1);
  screen().showRemvoeSelOffer(target);
  list().show(target);
  tick({2, 3});
  // The server's record of the trained card arrives before the answer.
  (void)hero(1, 7, 2);
  ZsockBusiness::handleMsg("3001|0|120|5|7");
  EXPECT_EQ(side(), "强化成功\nCXP 120\n等级 5→7");
  EXPECT_EQ(text(*screen().face().view(), "level"), "7");
  auto& pool = ZheroCardModel2::getInstance();
  EXPECT_EQ(cards_test::keysOf(pool.heroPool), (std::vector<int>{1, 4}));
  // The ticks stay: a second training sends again and the server decides.
  EXPECT_EQ(list().getSelOffterNum(), 2);
  EXPECT_EQ(label(), "强化");

  const auto sword = item(501, 9, 3);
  (void)item(502, 10);
  (void)item(504, 11);
  screen().showRemvoeSelOffer(sword);
  list().show(sword);
  tick({11});
  ZsockBusiness::handleMsg("3006|0|30|3|4");
  EXPECT_EQ(side(), "强化成功\nCXP 30\n等级 3→4");
  EXPECT_EQ(ZitemModel::getInstance().getItemOne(11), nullptr);
  EXPECT_NE(ZitemModel::getInstance().getItemOne(10), nullptr);
}

TEST_F(TrainTest, RebirthAnswerReturnsToTheTrainingLookAndOpensTheResult) {
  const auto target = hero(1, 30, 3);
  (void)hero(2, 10, 1);
  (void)hero(3, 12, 4);
  screen().showRemvoeSelOffer(target);
  list().show(target);
  tick({2, 3});
  pressIn(*list().view(), "confirmBtn");
  EXPECT_EQ(sent(), std::vector<std::string>{"3003|2|3"});
  pressIn(*list().view(), "backBtn");
  EXPECT_EQ(label(), "转生");
  ZsockBusiness::handleMsg("3004|0|0|301|200|300|150|250|31");
  EXPECT_EQ(label(), "强化");
  EXPECT_EQ(title(), "卡牌强化");
  EXPECT_TRUE(ZheroCardModel2::getInstance().heroPool.size() == 1);
  EXPECT_TRUE(ZtrainSuccessView::getInstance().view()->visible());
}

TEST_F(TrainTest, BadAnswersLeaveTheScreenAsItWasAndTheBusyOverlayGoes) {
  const auto target = hero(1, 5, 2);
  screen().showRemvoeSelOffer(target);
  const std::string before = text(*screen().face().view(), "level");
  // The server emptied the pools: the answers name a card no pool holds.
  ZheroCardModel2::getInstance().clearModelData();
  const char* const answers[] = {"3001|0|120|5|7", "3001|0", "3004|0", "3004", "3006|0|x|y|z", "3000|0", "3002|0"};
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    ZProcessing::getInstance().show();
    EXPECT_NO_THROW(ZsockBusiness::handleMsg(answer));
    EXPECT_FALSE(busy());
    EXPECT_EQ(screen().getCardModelInterface(), target);
    EXPECT_EQ(text(*screen().face().view(), "level"), before);
  }
  // An error answer is only a toast.
  ZProcessing::getInstance().show();
  ZsockBusiness::handleMsg("3001|-40007");
  EXPECT_EQ(toast(), "祭品不存在");
  EXPECT_FALSE(busy());
}
