// The book-mix screen: fragment boxes and counts, the mix button, the modes a book's state gives, the mix
// countdown, collecting, and the answers that come after the player chose another book.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZCard2/ZcardModelCache.h"
#include "ZCard2/ZcardView2.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "Zitem2/ZitemModel.h"
#include "common/ZcountDown.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

class BookMix : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    // Book 41 has fragments in boxes 1 and 2 and one whose place names no box; book 42 has none.
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", R"([
      {"itemId": 41, "type": 4, "name": "风雷兵策", "img": "b41.png"},
      {"itemId": 42, "type": 4, "name": "守城录", "img": "b42.png"},
      {"itemId": 411, "type": 5, "name": "残页1", "img": "f1.png", "belongBook": 41, "posId": 1},
      {"itemId": 412, "type": 5, "name": "残页2", "img": "f2.png", "belongBook": 41, "posId": 2},
      {"itemId": 419, "type": 5, "name": "残页9", "img": "f9.png", "belongBook": 41, "posId": 9}])"),
              5);
    for (const char* f : {"f1.png", "f2.png", "f9.png"}) servePicture("itemCardSmall", f, 60, 60);
    servePicture("itemCardLarge", "b41.png", 200, 300);
    ZMainUi2View::getInstance().show();
    ZHome2View::getInstance().show();
    mix().show();
  }
  static ZItemMix& mix() { return ZItemMix::getInstance(); }
  void own(int itemId, int userItemId) {
    ZitemModel::getInstance().addOnePool({std::to_string(itemId), std::to_string(userItemId)});
  }
  void select(int bookId) {
    mix()._clkItem({.className = "itemCardSmall", .itemId = bookId}, nullptr);
    for (int i = 0; i < 5; ++i) rt.fetcher.deliver();
  }
  static std::string mode() {
    if (mix().mixMc().visible() && !mix().getMc().visible() && !mix().getBookCd().visible()) return "mix";
    if (!mix().mixMc().visible() && mix().getMc().visible() && mix().getBookCd().visible())
      return mix().getBtn().mouseEnabled ? "collect" : "collect (waiting)";
    return "mixed up";
  }
  std::vector<std::string> texts() { return ztest::takeRequests(*rt.socket()); }
};

TEST_F(BookMix, BoxesShowTheFragmentsOfTheSelectedBookWithTheirCounts) {
  own(411, 1);
  own(411, 2);
  select(41);
  EXPECT_EQ(mix().itemName().text(), "风雷兵策");
  EXPECT_TRUE(mix().materialBox(1).visible());
  EXPECT_TRUE(mix().materialBox(2).visible());
  for (int b = 3; b <= 6; ++b) EXPECT_FALSE(mix().materialBox(b).visible()) << b;
  EXPECT_EQ(mix().materialNumText(1).text(), "2");
  EXPECT_EQ(mix().materialNumText(2).text(), "0");
  ASSERT_NE(mix().boxPicture(2), nullptr);
  EXPECT_DOUBLE_EQ(mix().boxPicture(1)->alpha(), 1);
  EXPECT_DOUBLE_EQ(mix().boxPicture(2)->alpha(), Zconfig::ITEM_SELECT_STAFF_ALPHA);
  // One fragment missing (and the one without a box too): no mix.
  EXPECT_FALSE(mix().mixBtn().mouseEnabled);
  own(412, 3);
  own(419, 4);
  mix().rerender();
  for (int i = 0; i < 5; ++i) rt.fetcher.deliver();
  EXPECT_TRUE(mix().mixBtn().mouseEnabled);
  // The large picture is halved and centred.
  ASSERT_EQ(mix().bigContainer().numChildren(), 2);
  EXPECT_DOUBLE_EQ(mix().bigContainer().getChildAt(1)->width(), 100);

  // A box tap opens the fragment with its plunder button.
  tap(mix().materialBox(2));
  EXPECT_EQ(mix().lastClkMaterialId, 412);
  EXPECT_EQ(ZcardView2::getInstance().getShowType(), Zconfig::CARD_GO_REAVE_MATERIAL_SHOW);

  // A book without fragments shows no box and may be mixed.
  select(42);
  for (int b = 1; b <= 6; ++b) EXPECT_FALSE(mix().materialBox(b).visible()) << b;
  EXPECT_TRUE(mix().mixBtn().mouseEnabled);
  EXPECT_EQ(mix().bigContainer().numChildren(), 1);
}

TEST_F(BookMix, AStateGivesTheModeAndAMixRunsItsHourToTheCollectButton) {
  const uint32_t now = Ztime::getNowExpireSecond();
  ZsockBusiness::handleMsg("2010|0|41`0`1|42`" + std::to_string(now - 10) + "`0");
  select(41);
  EXPECT_EQ(mode(), "collect");
  select(42);
  // A mix that ended while the player was away: collectable, the countdown at 0.
  EXPECT_EQ(mode(), "collect");
  EXPECT_EQ(mix().getBookCd().text(), "0秒");
  EXPECT_EQ(mix().bookPool().at(42).canGet, 1);

  ZsockBusiness::handleMsg("2011|0|42");
  EXPECT_EQ(mode(), "collect (waiting)");
  EXPECT_EQ(mix().getBookCd().text(), "60分0秒");
  rt.advance(1000);
  EXPECT_EQ(mix().getBookCd().text(), "59分59秒");
  rt.advance(3600 * 1000);
  EXPECT_EQ(mode(), "collect");

  (void)texts();
  tap(mix().getBtn());
  EXPECT_EQ(texts(), (std::vector<std::string>{"2012|42"}));
  ZsockBusiness::handleMsg("2012|0|42`77");
  EXPECT_EQ(ZcardView2::getInstance().card(), ZitemModel::getInstance().getItemOne(77));
  EXPECT_EQ(ZcardView2::getInstance().getShowType(), Zconfig::CARD_REAVE_MATERIAL_SUCCESS_SHOW);
  EXPECT_EQ(ZcardModelCache::getInstance().getExpChangeMsg(), "+0");
  EXPECT_EQ(mode(), "mix");
}

TEST_F(BookMix, AnswersForAnotherBookLeaveTheBookShownAlone) {
  ZsockBusiness::handleMsg("2010|0|41`0`1");
  select(41);
  EXPECT_EQ(mode(), "collect");
  // A book the server sent no state for is one with no mix: never the last book's collect button.
  select(42);
  EXPECT_EQ(mode(), "mix");
  // The mix answer of book 41 comes while book 42 is shown.
  ZsockBusiness::handleMsg("2011|0|41");
  EXPECT_EQ(mode(), "mix");
  EXPECT_EQ(mix().bookPool().at(41).canGet, 0);
  select(41);
  EXPECT_EQ(mode(), "collect (waiting)");
  // A countdown stopped with its book never brings the collect button to another.
  select(42);
  rt.advance(3601 * 1000);
  EXPECT_EQ(mode(), "mix");
}

TEST_F(BookMix, MixAndShieldButtons) {
  select(42);
  (void)texts();
  tap(mix().mixBtn());
  EXPECT_EQ(texts(), (std::vector<std::string>{"2011|42"}));
  ZsockBusiness::handleMsg("2011|-90003");
  EXPECT_EQ(mode(), "mix");
  press(rt::child<rt::DisplayObject>(*mix().view(), "btnNoBattle"));
  EXPECT_EQ(ZItemUseAndBuy::getInstance().goodId, Zconfig::NO_WAR_GOOD_ID);
}

TEST_F(BookMix, ItemsAddedByTheServerUpdateTheCounts) {
  select(41);
  ZsockBusiness::handleMsg("6009|0|411`5|411`6");
  for (int i = 0; i < 5; ++i) rt.fetcher.deliver();
  EXPECT_EQ(mix().materialNumText(1).text(), "2");
}

}  // namespace
