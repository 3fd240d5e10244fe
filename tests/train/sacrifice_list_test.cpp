// The sacrifice list: the candidates of each kind of target, the batches of ten, select all, the silver cost and
// its warning, the ordered checks of the confirm, and the row's troop and activity modes.

#include <gtest/gtest.h>

#include "ZActivity/ZactivityOneModel.h"
#include "ZTroop2/ZTroop2View.h"
#include "ZactivitySel/ZactivitySelView.h"
#include "ZtrainSel2/ZtrainSelModel.h"
#include "me/ZmeModel.h"
#include "scroll/Scroll.h"
#include "train_fixture.h"

namespace {

// The rows are keyed by instance id, so this gives the ids of the cards now loaded in the list.
std::vector<int> listed() { return cards_test::keysOf(ZtrainSelView::getInstance().rows()); }

}  // namespace

TEST_F(TrainTest, CandidatesFollowTheTargetsKind) {
  // Heroes: 1 and 2 stars by the filter, never the target, never a troop hero.
  (void)hero(2, 1, 1);
  (void)hero(3, 1, 2);
  (void)hero(4, 1, 3);
  (void)hero(5, 1, 1, 202);
  (void)hero(6, 1, 1);
  (void)ZTroop2Hero::create(1, 6, 0, 0, 0, 0);
  // Of the cards filed so far, 4 falls out for its 3 stars, 6 for its seat in the troop and 1 as
  // the target itself. Card 5 stays although it is another hero, since a plain training does not
  // compare heroes.
  const auto plain = hero(1, 5, 2);
  screen().showRemvoeSelOffer(plain);
  list().show(plain);
  EXPECT_EQ(listed(), (std::vector<int>{2, 3, 5}));
  // A hero ready for rebirth takes only its own hero's other cards, whatever their stars.
  const auto ready = hero(7, 30, 3);
  // Now 4 comes in despite its stars and 5 drops out, being hero 202 where the target is 201. Card
  // 6 is still barred by its seat.
  screen().show(ready);
  list().show(ready);
  EXPECT_EQ(listed(), (std::vector<int>{1, 2, 3, 4}));

  // Items: no fragment, no worn item, books only for a book and no book for anything else.
  (void)item(501, 20);
  (void)item(502, 21);
  (void)item(504, 22);
  (void)item(505, 23);
  (void)item(506, 24);
  (void)item(508, 25);
  (void)item(502, 26);
  (void)ZTroop2Hero::create(2, 0, 0, 26, 0, 0);
  // Card 26 is the same item as the listed 21, so only its being worn in seat 2 keeps it out.
  const auto mount = item(504, 27);
  screen().show(mount);
  list().show(mount);
  EXPECT_EQ(listed(), (std::vector<int>{21, 22}));  // the 3-star sword is outside the filter
  const auto book = item(508, 28);
  (void)item(505, 29);
  screen().show(book);
  list().show(book);
  EXPECT_EQ(listed(), std::vector<int>{});  // 4 and 3 stars: the filter selects 1 and 2 only
}

TEST_F(TrainTest, RowsComeTenAtATimeAndSelectAllTicksTheLoadedOnes) {
  for (int id = 2; id <= 26; ++id) (void)hero(id, 1, 1);
  // The target has 40 of the 100 exp its level needs, which leaves the 60 shown as still needed.
  const auto target = hero(1, 5, 2, 201, 40);
  screen().showRemvoeSelOffer(target);
  pressIn(*screen().view(), "selOffer");
  EXPECT_EQ(list().rows().size(), 10u);
  EXPECT_EQ(text(*list().view(), "trainUpNeed"), "升级所需经验：60");
  EXPECT_EQ(text(*list().view(), "upNeed"), "当前祭品数量：0");
  pressIn(*list().view(), "moreBtn");
  EXPECT_EQ(list().rows().size(), 20u);
  // Rows stack in the order they came, each a row's height below the last.
  EXPECT_DOUBLE_EQ(list().rows().at(21)->view()->y(), ZtrainSelOneWrap::ROW_HEIGHT * 19);
  pressIn(*list().view(), "selAllBtn");
  EXPECT_EQ(list().getSelOffterNum(), 20);
  EXPECT_EQ(text(*list().view(), "upNeed"), "当前祭品数量：20");
  // Twenty ticks at 35 silver each, the price for a 2-star target.
  EXPECT_EQ(text(*list().view(), "useSilver"), "所需费用：700");
  // The first press loads the last five of the 25 candidates and the second finds none left. The
  // new rows come unticked, so the count stays at 20.
  pressIn(*list().view(), "moreBtn");
  pressIn(*list().view(), "moreBtn");
  EXPECT_EQ(list().rows().size(), 25u);
  EXPECT_EQ(list().getSelOffterNum(), 20);

  // Leaving and coming back keeps the ticks; opening the list again drops them.
  pressIn(*list().view(), "backBtn");
  EXPECT_TRUE(screen().view()->visible());
  EXPECT_EQ(list().getSelOffterNum(), 20);
  pressIn(*screen().view(), "selOffer");
  EXPECT_EQ(list().getSelOffterNum(), 0);
  EXPECT_EQ(list().rows().size(), 10u);
}

// The price of one tick depends on the target's stars: 30, 35, 50, 80 and 150 for one to five. Two
// ticks for a 4-star hero thus cost 160, and stars outside that range cost nothing.
TEST_F(TrainTest, CostFollowsTheTargetsStars) {
  const struct {
    int stars, ticks, cost;
  } cases[] = {{1, 3, 90}, {2, 2, 70}, {3, 1, 50}, {4, 2, 160}, {5, 2, 300}, {0, 4, 0}, {6, 1, 0}};
  auto& model = ZtrainSelModel::getInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    screen().show(hero(1, 1, c.stars));
    model.changeNum(c.ticks);
    EXPECT_EQ(model.needSilver, c.cost);
  }
}

// Each tick for a 1-star target costs 30. Three come to 90 and fit into the 100 silver, while the
// fourth makes 120 and brings the warning.
TEST_F(TrainTest, ShortSilverWarnsAndTicksAnyway) {
  ZmeModel::getInstance().setMoney(100);
  for (int id = 2; id <= 6; ++id) (void)hero(id, 1, 1);
  const auto target = hero(1, 5, 1);
  screen().showRemvoeSelOffer(target);
  list().show(target);
  EXPECT_EQ(text(*list().view(), "nowSilver"), "当前银币：100");
  tick({2, 3, 4});
  EXPECT_EQ(toast(), "");
  tick({5});
  EXPECT_EQ(toast(), "银币不够");
  EXPECT_EQ(list().getSelOffterNum(), 4);
  // Unticking while the cost is past the silver warns as well, and unticks.
  tick({5});
  EXPECT_EQ(toast(), "银币不够");
  EXPECT_EQ(list().getSelOffterNum(), 3);
  EXPECT_EQ(text(*list().view(), "useSilver"), "所需费用：90");
}

TEST_F(TrainTest, ConfirmChecksInOrderAndSendsTheOffer) {
  // Ample silver keeps the shortage toast out of the way, so any toast read below comes from the
  // confirm.
  ZmeModel::getInstance().setMoney(10000);
  for (int id = 2; id <= 4; ++id) (void)hero(id, 1, 1);
  struct Case {
    const char* what;
    int level, stars;
    std::vector<int> ticks;
    std::string toast;
    std::vector<std::string> sent;
  };
  // A training sends 3000 with the target's id and the sacrifices joined by backquotes. A rebirth
  // offer sends 3003 with the sacrifices alone, split by bars. Level 20 is the cap of a 2-star
  // hero, who cannot be reborn and is refused.
  const Case cases[] = {
      {"nothing ticked", 5, 2, {}, "没有选择祭品", {}},
      {"hero", 5, 2, {2, 4}, "", {"3000|1|2`4"}},
      {"hero, one", 5, 2, {3}, "", {"3000|1|3"}},
      {"hero at cap, 2 stars", 20, 2, {2}, "等级满了不需要强化", {}},
      {"turnable hero", 30, 3, {2, 3, 4}, "", {"3003|2|3|4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto target = hero(1, c.level, c.stars);
    screen().showRemvoeSelOffer(target);
    list().show(target);
    tick(c.ticks);
    pressIn(*list().view(), "confirmBtn");
    EXPECT_EQ(toast(), c.toast);
    EXPECT_EQ(sent(), c.sent);
    // Sending does not close the list, which stays open until the server's answer brings the
    // training screen back.
    EXPECT_TRUE(list().view()->visible());
  }
  (void)item(502, 21);
  // An item at its cap is refused like the 2-star hero, as items have no rebirth to go on to.
  for (const auto& [level, toastText, request] :
       {std::tuple{3, "", "3005|20|21"}, std::tuple{30, "等级满了不需要强化", ""}}) {
    const auto sword = item(501, 20, level);
    screen().showRemvoeSelOffer(sword);
    list().show(sword);
    tick({21});
    pressIn(*list().view(), "confirmBtn");
    EXPECT_EQ(toast(), toastText);
    // An empty request string means that nothing may be sent, so it becomes an empty vector and
    // not a vector holding one empty text.
    EXPECT_EQ(sent(), request[0] ? std::vector<std::string>{request} : std::vector<std::string>{});
  }
}

TEST_F(TrainTest, EmptyListAddsNothingAndRefusesConfirm) {
  // The target is the only card in the pools and cannot be its own sacrifice, so there are no
  // candidates at all.
  const auto target = hero(1, 5, 2);
  screen().showRemvoeSelOffer(target);
  pressIn(*screen().view(), "selOffer");
  EXPECT_TRUE(list().rows().empty());
  pressIn(*list().view(), "moreBtn");
  pressIn(*list().view(), "selAllBtn");
  EXPECT_TRUE(list().rows().empty());
  EXPECT_EQ(text(*list().view(), "upNeed"), "当前祭品数量：0");
  pressIn(*list().view(), "confirmBtn");
  EXPECT_EQ(toast(), "没有选择祭品");
  EXPECT_TRUE(sent().empty());
}

TEST_F(TrainTest, TroopRowsChangeTheSeatAndActivityRowsStopAtTheCount) {
  // The rows take the seat to change from this shared view, which is why seat 3 turns up in both
  // requests below.
  ZTroop2View::getInstance().heroInTroop = ZTroop2Hero::create(3, 0, 0, 0, 0, 0);
  ZtrainSelOneWrap heroRow, itemRow;
  heroRow.initTroopSelWrap(hero(5, 1, 1));
  itemRow.initTroopSelWrap(item(501, 9));
  EXPECT_TRUE(shown(*heroRow.view(), "heroUpBtn"));
  EXPECT_FALSE(shown(*heroRow.view(), "itemUpBtn"));
  EXPECT_FALSE(shown(*heroRow.view(), "trainHookFrame"));
  EXPECT_TRUE(shown(*itemRow.view(), "itemUpBtn"));
  // The second number is the level cap, 10 for a 1-star hero.
  EXPECT_EQ(text(*heroRow.view(), "level"), "1/10");
  click(*heroRow.view(), "heroUpBtn");
  click(*itemRow.view(), "itemUpBtn");
  EXPECT_EQ(sent(), (std::vector<std::string>{"4000|3|5", "4001|1|3|9"}));

  auto offer = std::make_shared<ZactivityOffer>();
  // The count is held as text. With two wanted, the third click is refused: it shows the toast,
  // leaves the row unticked and does not touch the pool.
  offer->offerRewardNum = "2";
  ZactivitySelView::getInstance().offerObj = offer;
  std::vector<std::unique_ptr<ZtrainSelOneWrap>> rows;
  for (int id = 11; id <= 13; ++id) {
    // Each row lives behind its own pointer, so it keeps its address while the vector grows.
    rows.push_back(std::make_unique<ZtrainSelOneWrap>());
    rows.back()->initActivitySelOneWrap(hero(id, 1, 1),
                                        [](ZtrainSelOneWrap& row) { ZactivitySelView::getInstance().tickRow(row); });
    click(*rows.back()->view(), "trainHookFrame");
  }
  EXPECT_EQ(toast(), "你的祭品已经足够了");
  EXPECT_EQ(offer->offerIdPool, (std::map<int, int>{{11, 11}, {12, 12}}));
  EXPECT_FALSE(rows[2]->isTicked());
  // Unticking card 11 frees a place, so the click on 13 that failed before now succeeds.
  click(*rows[0]->view(), "trainHookFrame");
  click(*rows[2]->view(), "trainHookFrame");
  EXPECT_EQ(offer->offerIdPool, (std::map<int, int>{{12, 12}, {13, 13}}));
  // The view is shared by the whole test run, so the offer is taken back out before the next test.
  ZactivitySelView::getInstance().offerObj = nullptr;
}
