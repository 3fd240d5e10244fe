// The my-cards browser: the screen's build, the batches of twelve by instance id, the more button and the last
// page, the type tabs with their own star filters, the rows' labels, marks and pictures, and the rows' taps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZCard2/ZcardView2.h"
#include "ZCardSelect2/ZCardSelect2Controller.h"
#include "ZCardSelect2/ZcardSelectNew2View.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "Zfilter2/ZfilterModel.h"
#include "Ztrain2/ZtrainModel.h"
#include "Ztrain2/ZtrainView.h"
#include "catalogue/catalogue_fixture.h"
#include "common/ZProcessing.h"
#include "runtime/artwork.h"
#include "scroll/Scroll.h"

using catalogue_test::heroRecord;
using catalogue_test::itemRecord;

namespace {

// Drives the my-cards screen through simulated taps, drags and clock steps, then reads back its
// rows, tab looks and scroll position. Tests first fill the hero and item pools, then open or show
// the screen, which builds the rows from those pools. The selected type and its star filter sit in
// ZfilterModel, so a test can change them there and call show() to see the effect. The screen,
// pools and models are reached through getInstance(), so the helpers take no arguments and look at
// whatever the last action left behind.
ZcardSelectNew2View& screen() { return ZcardSelectNew2View::getInstance(); }

// Instance ids in row order, so comparing the whole vector checks the sorting as well as the
// content.
std::vector<int> rowIds() {
  std::vector<int> out;
  for (const auto* row : screen().rows()) out.push_back(row->card()->getId());
  return out;
}

/// The buttons of the type tabs whose selected look shows.
std::vector<std::string> selectedTabs() {
  std::vector<std::string> out;
  for (const auto& tab : ZcardSelectNew2View::tabs()) {
    auto& button = screen().part(tab.button);
    const bool sel = rt::child<rt::DisplayObject>(button, "selBtn").visible();
    // The two looks must be opposites: a tab showing both or neither fails here, on whichever call
    // of this helper meets it.
    EXPECT_NE(sel, rt::child<rt::DisplayObject>(button, "notSelBtn").visible()) << tab.button;
    if (sel) out.push_back(tab.button);
  }
  return out;
}

}  // namespace

class MyCards : public CatalogueTest {
 protected:
  /// Heroes of instance ids from..to, hero 201 at level 1 with 3 stars.
  static void heroes(int from, int to) {
    // Both ends are included: heroes(1, 30) adds thirty cards that differ only in instance id.
    for (int id = from; id <= to; ++id) (void)ZheroCardModel2::getInstance().addHeroPoolArr(heroRecord(201, id, 1, 3));
  }
  /// A drag of the list upwards by one page, and the page turn's glide.
  void pageDown() {
    rt.advance(50);
    rt.stage.pointerDown(320, 650);
    for (int i = 1; i <= 4; ++i) {
      rt.advance(20);
      // Four moves of 75 go from 650 to 350, where the pointer is released. That is 300 of a 540
      // high page, so the list itself has to finish the turn.
      rt.stage.pointerMove(320, 650 - 75 * i);
    }
    rt.stage.pointerUp(320, 350);
    // The glide runs on the test clock; without this step the page and position would be read in
    // the middle of the turn.
    rt.advance(Scroll::EFFECT_MS + 50);
  }
};

TEST_F(MyCards, TheScreenIsBuiltHiddenWithItsTabsAndAThreeRowPagedList) {
  for (const auto& tab : ZcardSelectNew2View::tabs()) {
    auto& button = screen().part(tab.button);
    // Each button carries its caption twice, once for each look, so both copies must hold the
    // tab's label and leave the mouse to the button.
    for (const char* field : {"selText", "notSelText"}) {
      auto& text = rt::child<rt::TextField>(button, field);
      EXPECT_EQ(text.text(), tab.label) << tab.button;
      EXPECT_FALSE(text.mouseEnabled) << tab.button;
    }
  }
  EXPECT_FALSE(screen().view()->visible());
  auto& list = screen().scroll();
  EXPECT_DOUBLE_EQ(list.x(), 0);
  EXPECT_DOUBLE_EQ(list.y(), 206.4);
  EXPECT_DOUBLE_EQ(list.width(), 640 + 100);
  // Three rows of 180 make 540, and the comparison is tight enough to tell 540 from the expected
  // 540.001.
  EXPECT_DOUBLE_EQ(list.height(), 3 * 180 + 0.001);
  EXPECT_TRUE(list.pageScrollingEnabled);
}

TEST_F(MyCards, BatchesOfTwelveByInstanceIdComeFromTheMoreButtonAndTheLastPage) {
  enableClickSound();
  // Thirty heroes split into batches of 12, 12 and 6; the one item in the other pool must not turn
  // up among them.
  heroes(1, 30);
  (void)ZitemModel::getInstance().addOnePool(itemRecord(501, 100, 1));
  // The waiting box is put up first so that the check below can prove that opening the screen
  // takes it off the stage.
  ZProcessing::getInstance().show();
  ZMainUi2View::getInstance().show();
  ZHome2View::getInstance().show();
  press(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "btnMyCards"));

  EXPECT_TRUE(screen().view()->visible());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());
  EXPECT_EQ(ZProcessing::getInstance().box().parent(), nullptr);
  const auto& root = *Zconfig::gameStage();
  // The screen lies directly beneath the main frame in drawing order, with nothing between them.
  EXPECT_EQ(root.getChildIndex(screen().view().get()) + 1,
            root.getChildIndex(ZMainUi2View::getInstance().view().get()));
  EXPECT_EQ(selectedTabs(), std::vector<std::string>{"heroBtn"});
  std::vector<int> expected;
  for (int id = 1; id <= 12; ++id) expected.push_back(id);
  EXPECT_EQ(rowIds(), expected);
  EXPECT_DOUBLE_EQ(screen().rows()[4]->view()->y(), 4 * 180);

  // Earlier presses may have sounded too, so only the difference from this count matters.
  const int sounds = clickSounds();
  press(screen().part("refreshBtn"));
  EXPECT_EQ(clickSounds(), sounds + 1);
  // The second batch is appended to the first: 12 + 12 rows, ending at id 24.
  EXPECT_EQ(rowIds().size(), 24u);
  EXPECT_EQ(rowIds().back(), 24);
  EXPECT_DOUBLE_EQ(screen().rows()[23]->view()->y(), 23 * 180);

  // Pages of three rows: the turn onto the eighth (last) page asks for the rest.
  for (int page = 1; page <= 6; ++page) pageDown();
  // Pages count from 0, so 24 rows make pages 0 to 7. Page 6 is still one short of the last and
  // must load nothing.
  EXPECT_EQ(screen().scroll().page(), 6);
  EXPECT_EQ(rowIds().size(), 24u);
  pageDown();
  EXPECT_EQ(screen().scroll().page(), 7);
  // Only 6 heroes were left, so this batch is a short one.
  EXPECT_EQ(rowIds().size(), 30u);
  press(screen().part("refreshBtn"));  // the pool is used up
  EXPECT_EQ(rowIds().size(), 30u);

  // The hero tab again starts over at the first batch and the top.
  press(screen().part("heroBtn"));
  EXPECT_EQ(rowIds(), expected);
  EXPECT_DOUBLE_EQ(screen().scroll().verticalScrollPosition(), 0);
  EXPECT_EQ(screen().scroll().page(), 0);
}

TEST_F(MyCards, EachTypeTabHasItsOwnStarsAndAnEmptyListLeavesTheButtonsWorking) {
  (void)ZheroCardModel2::getInstance().addHeroPoolArr(heroRecord(201, 1, 1, 3));
  (void)ZheroCardModel2::getInstance().addHeroPoolArr(heroRecord(202, 2, 1, 1));
  auto& items = ZitemModel::getInstance();
  (void)items.addOnePool(itemRecord(501, 11, 1));  // weapon, 3 stars
  (void)items.addOnePool(itemRecord(502, 12, 1));  // armour
  (void)items.addOnePool(itemRecord(505, 13, 1));  // book
  ZCardSelect2Controller::getInstance().cliCardSelBtn();
  // The screen opens on the hero tab, and none of the three items is listed there.
  EXPECT_EQ(rowIds(), (std::vector<int>{1, 2}));

  press(screen().part("apWeaponBtn"));
  EXPECT_EQ(ZfilterModel::getInstance().getNowCardFilterId(), Zconfig::CARD_TYPE_AP_WEAPON);
  EXPECT_EQ(selectedTabs(), std::vector<std::string>{"apWeaponBtn"});
  EXPECT_EQ(rowIds(), std::vector<int>{11});
  // The weapons' filter without 3 stars: the weapon list is empty, the heroes keep every star.
  ZfilterModel::getInstance().getNowCardZfilter().filterStatus = {1, 1, 0, 1, 1};
  // The changed filter takes effect when show() rebuilds the rows; the selected tab stays as it
  // was.
  screen().show();
  EXPECT_TRUE(rowIds().empty());
  EXPECT_EQ(selectedTabs(), std::vector<std::string>{"apWeaponBtn"});
  press(screen().part("refreshBtn"));
  EXPECT_TRUE(rowIds().empty());
  press(screen().part("heroBtn"));
  EXPECT_EQ(rowIds(), (std::vector<int>{1, 2}));
  press(screen().part("apWeaponBtn"));
  // The weapon filter survives a visit to the hero tab, so the list is still empty on return.
  EXPECT_TRUE(rowIds().empty());
  press(screen().part("skyBookBtn"));
  EXPECT_EQ(rowIds(), std::vector<int>{13});

  press(screen().part("backBtn"));
  EXPECT_TRUE(ZHome2View::getInstance().view()->visible());
  EXPECT_FALSE(screen().view()->visible());
}

TEST_F(MyCards, RowsShowNameStarsLevelTheirMarkAndTrainOrRebirth) {
  auto& heroesPool = ZheroCardModel2::getInstance();
  auto& items = ZitemModel::getInstance();
  (void)heroesPool.addHeroPoolArr(heroRecord(201, 1, 30, 3));  // full level: rebirth, in the troop
  (void)heroesPool.addHeroPoolArr(heroRecord(202, 2, 20, 2));
  (void)heroesPool.addHeroPoolArr(heroRecord(203, 3, 29, 3));
  (void)items.addOnePool(itemRecord(501, 11, 30));  // worn
  (void)items.addOnePool(itemRecord(501, 12, 30));
  (void)ZTroop2Hero::create(1, 1, 11, 0, 0, 0);
  struct Case {
    int tab;
    int id;
    const char* label;
    int stars;
    bool inTroop, inUse;
  };
  // Heroes 1 and 3 both have 3 stars, but only the one at level 30 offers 转生; at 29 it is 强化. The
  // weapons at level 30 keep 强化, so level alone does not decide. Weapons 11 and 12 differ only in
  // id, which leaves being worn as the sole cause of the inUse mark.
  const std::vector<Case> cases = {
      {Zconfig::CARD_TYPE_HERO, 1, "转生", 3, true, false},
      {Zconfig::CARD_TYPE_HERO, 2, "强化", 2, false, false},
      {Zconfig::CARD_TYPE_HERO, 3, "强化", 3, false, false},
      {Zconfig::CARD_TYPE_AP_WEAPON, 11, "强化", 3, false, true},
      {Zconfig::CARD_TYPE_AP_WEAPON, 12, "强化", 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "card " << c.id);
    ZfilterModel::getInstance().setNowCardFilterId(c.tab);
    // A card has a row only under its own type's tab, and show() replaces the rows, so the row is
    // looked up afresh after it.
    screen().show();
    const ZcardSelectOneWrap* row = nullptr;
    for (const auto* r : screen().rows())
      if (r->card()->getId() == c.id) row = r;
    // Stops the test before the null row would be dereferenced below.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->buttonLabel(), c.label);
    // Stars light up from the left: with 3 stars, star1 to star3 show and star4 and star5 are
    // hidden.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(row->part("star" + std::to_string(k)).visible(), k <= c.stars) << k;
    EXPECT_EQ(row->part("inTroop").visible(), c.inTroop);
    EXPECT_EQ(row->part("inUse").visible(), c.inUse);
    EXPECT_EQ(rt::child<rt::TextField>(*row->view(), "cardName").text(), row->card()->getName());
    EXPECT_EQ(rt::child<rt::TextField>(*row->view(), "cardLevel").text(), row->card()->getLevelShow());
  }
}

TEST_F(MyCards, PicturesFillTheirBoxAndTapsOpenThePopupTrainingOrTheRebirthQuery) {
  enableClickSound();
  serve(Zcommon::getResourceUrl("hero", "hero_201.png"), 60, 50);
  auto& heroesPool = ZheroCardModel2::getInstance();
  (void)heroesPool.addHeroPoolArr(heroRecord(201, 7, 30, 3));
  (void)heroesPool.addHeroPoolArr(heroRecord(202, 8, 1, 4));
  screen().show();
  // show() asks for the pictures and this brings the replies, so the boxes can be checked only
  // afterwards.
  deliver();
  auto& rebirthRow = *screen().rows()[0];
  auto& box = rt::child<rt::Container>(*rebirthRow.view(), "cardImg");
  const auto shown = pictures(box);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_DOUBLE_EQ(shown[0]->x(), 10);
  // The 60 by 50 picture is stretched to 120 on both sides; its proportions are not kept.
  EXPECT_DOUBLE_EQ(shown[0]->width(), 120);
  EXPECT_DOUBLE_EQ(shown[0]->height(), 120);
  EXPECT_TRUE(pictures(rt::child<rt::Container>(*screen().rows()[1]->view(), "cardImg")).empty());  // failed load

  const int sounds = clickSounds();
  click(box);
  EXPECT_EQ(clickSounds(), sounds + 1);
  auto& popup = ZcardView2::getInstance();
  EXPECT_EQ(popup.card(), rebirthRow.card());
  EXPECT_EQ(popup.getShowType(), Zconfig::CARD_MY_CARD_SHOW);

  // Reading the sent messages also empties the list, so the next read holds only what the tap
  // sends.
  sent();
  click(rebirthRow.part("trainBtn"));
  // The query carries the instance id 7, not the prototype id 201.
  EXPECT_EQ(sent(), std::vector<std::string>{"3002|7"});
  EXPECT_EQ(ZtrainModel::getInstance().turnCardModelInterface, rebirthRow.card());

  // Training opens the training screen for the card, with its way back to this screen, and asks nothing.
  ZtrainModel::getInstance().turnCardModelInterface.reset();
  auto& train = ZtrainView::getInstance();
  click(screen().rows()[1]->part("trainBtn"));
  EXPECT_TRUE(sent().empty());
  // It was cleared above, so still being null shows that the training path leaves the rebirth card
  // alone.
  EXPECT_EQ(ZtrainModel::getInstance().turnCardModelInterface, nullptr);
  EXPECT_EQ(train.getCardModelInterface(), screen().rows()[1]->card());
  EXPECT_EQ(train.backScene(), Zconfig::TRAIN_BACK_TYPE_MY_CARD);
  EXPECT_TRUE(train.view()->visible());
  EXPECT_FALSE(screen().view()->visible());

  // Rows are dropped at the next show: their taps go with them.
  auto old = screen().rows()[0]->view();
  // old holds the view itself, so it outlives its dropped row and can still be clicked.
  screen().show();
  sent();
  click(rt::child<rt::DisplayObject>(*old, "trainBtn"));
  EXPECT_TRUE(sent().empty());
}

TEST_F(MyCards, MovesOutAndBackWithTheFrame) {
  screen().show();
  ZMainUi2View::getInstance().moveOut();
  // Only the main frame is told to move; the shown screen has to follow it by the same offset.
  EXPECT_DOUBLE_EQ(screen().view()->x(), Zconfig::moveOutOffsetX);
  ZMainUi2View::getInstance().moveIn();
  EXPECT_DOUBLE_EQ(screen().view()->x(), 0);
}
