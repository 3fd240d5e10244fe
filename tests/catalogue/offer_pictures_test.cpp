// The pictures of the activities' offers and rewards: the address of each table type, the box that keeps its
// frame and the last arrival, the coins, and the full card or good behind an entry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZCard2/ZcardView2.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZcardShowMan/ZcardShowMan.h"
#include "Zgood/ZgoodCardUiView.h"
#include "catalogue/catalogue_fixture.h"

namespace {

ZcardShowMan& man() { return ZcardShowMan::getInstance(); }

/// A box of the activity screen: its drawn frame and, above it, an old picture.
std::shared_ptr<rt::Container> box() {
  auto b = rt::makeContainer("offerBox");
  auto frame = std::make_shared<rt::Shape>();
  frame->name = "frame";
  frame->graphics().beginFill(0x2A3340);
  frame->graphics().drawRect(0, 0, 100, 100);
  b->addChild(frame);
  b->addChild(std::make_shared<rt::Bitmap>(rt::Picture::solid(30, 30, 0xFF0000)));
  return b;
}

}  // namespace

class OfferPictures : public CatalogueTest {};

TEST_F(OfferPictures, EachTableTypeLoadsItsRowsSmallPicture) {
  struct Case {
    int tableType, id;
    std::string url;
  };
  const std::vector<Case> cases = {
      {Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO, 201, Zcommon::getResourceUrl("hero", "hero_201.png")},
      {Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM, 501, Zcommon::getResourceUrl("itemCardSmall", "item_501.png")},
      {Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_GOOD, 16, Zcommon::getResourceUrl("good", "s_good_16.png")},
      {Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_MONEY, 201, ""},
      {3, 501, ""},
      {Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO, 999, ""},
      {Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_GOOD, 17, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.tableType << ", id " << c.id);
    rt.fetcher.requested.clear();
    man().loadSmallCard(c.tableType, c.id, box());
    EXPECT_EQ(rt.fetcher.requested, c.url.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url});
  }
  rt.fetcher.requested.clear();
  man().loaderGold(box());
  man().loaderSilver(box());
  EXPECT_EQ(rt.fetcher.requested,
            (std::vector<std::string>{Zcommon::getResourceUrl("common", "ZHappyDrawGoldImg.png"),
                                      Zcommon::getResourceUrl("common", "ZHappyDrawSilverImg.png")}));
}

TEST_F(OfferPictures, ABoxKeepsItsFrameAndShowsOnlyThePictureThatArrivesLast) {
  serve(Zcommon::getResourceUrl("hero", "hero_201.png"), 60, 40);
  serve(Zcommon::getResourceUrl("common", "ZHappyDrawGoldImg.png"), 20, 20);
  auto b = box();
  man().loadSmallCard(Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO, 201, b);
  deliver();
  ASSERT_EQ(b->numChildren(), 2);
  EXPECT_EQ(b->getChildAt(0)->name, "frame");
  auto shown = pictures(*b);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->width(), 60);
  EXPECT_DOUBLE_EQ(shown[0]->x(), 20);
  EXPECT_DOUBLE_EQ(shown[0]->y(), 30);

  // Asked twice: each arrival replaces what the box showed, so the later one stays.
  man().loaderGold(b);
  man().loadSmallCard(Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO, 201, b);
  deliver();
  shown = pictures(*b);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->width(), 60);
  EXPECT_EQ(b->numChildren(), 2);

  // A box that is gone by the arrival gets nothing, and nothing fails.
  man().loaderGold(box());
  deliver();
}

TEST_F(OfferPictures, AnEntryShowsInFullAsADisplayCardOrAGood) {
  auto& popup = ZcardView2::getInstance();
  man().showPrototype(Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO, 202);
  ASSERT_TRUE(popup.card());
  EXPECT_EQ(popup.getShowType(), Zconfig::CARD_LIST_SHOW);
  EXPECT_EQ(popup.card()->getPrototypeId(), 202);
  EXPECT_EQ(popup.card()->getId(), 0);
  man().showPrototype(Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM, 505);
  EXPECT_EQ(popup.getShowType(), Zconfig::CARD_LIST_ITEM_SHOW);
  EXPECT_EQ(popup.card()->getPrototypeId(), 505);

  ZMainUi2Model::getInstance().currModule = Zconfig::moduleList.mall;
  auto& good = ZgoodCardUiView::getInstance();
  man().showPrototype(Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_GOOD, 16);
  EXPECT_TRUE(good.view()->visible());

  popup.hide();
  good.hide();
  man().showPrototype(Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_MONEY, 16);
  man().showPrototype(3, 16);
  EXPECT_FALSE(popup.view()->visible());
  EXPECT_FALSE(good.view()->visible());
}
