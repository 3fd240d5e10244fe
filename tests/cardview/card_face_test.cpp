// The card face: its fields and icons per card kind, the level bands, the exp bar, late pictures, clearing, and
// the equipment boxes.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ZCard2/ZcardInfoWrap.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "Zitem2/ZitemModel.h"
#include "cardview/cardview_fixture.h"
#include "common/ZProgressBar.h"
#include "common/Zcommon.h"
#include "config/ZconfigLocation.h"

using cardview_test::card;

namespace {

const char* const kValueIcons[] = {"atkImg", "atkMax", "atkMin",   "defImg",    "defMax",
                                   "defMin", "expImg", "moneyImg", "energyImg", "physicalImg"};

std::set<std::string> shownValues(const rt::DisplayObject& face) {
  std::set<std::string> out;
  for (const char* name : kValueIcons)
    if (rt::child<rt::DisplayObject>(face, name).visible()) out.insert(name);
  for (const char* name : {"apNum", "defendIcon"})
    if (rt::child<rt::DisplayObject>(face, name).visible()) out.insert(name);
  return out;
}

int starsShown(const rt::DisplayObject& face) {
  int n = 0;
  for (int s = 1; s <= 5; ++s) n += rt::child<rt::DisplayObject>(face, "star" + std::to_string(s)).visible();
  return n;
}

}  // namespace

TEST_F(CardViewTest, FaceShowsTheFieldsOfEachCardKind) {
  const auto layout = ZconfigLocation::QUEST();
  const double left = std::floor(layout.entry("_iconLeft").x), right = std::floor(layout.entry("_iconRight").x);
  struct Case {
    int type, prototypeId;
    std::string camp;
    std::set<std::string> shown;
    double defendX;  // where defendIcon stands when shown
  };
  const std::vector<Case> cases = {
      {Zconfig::CARD_TYPE_HERO, 201, "camp1", {"apNum", "atkImg", "defendIcon"}, right},
      {Zconfig::CARD_TYPE_HERO, 202, "camp2", {"apNum", "atkImg", "defendIcon"}, right},
      {Zconfig::CARD_TYPE_AP_WEAPON, 501, "camp3", {"apNum", "atkImg"}, 0},
      {Zconfig::CARD_TYPE_DEFEND_WEAPON, 502, "camp4", {"defendIcon"}, left},
      {Zconfig::CARD_TYPE_HORSE, 503, "camp5", {"apNum", "moneyImg"}, 0},
      {Zconfig::CARD_TYPE_HORSE, 504, "camp5", {"apNum"}, 0},
      {Zconfig::CARD_TYPE_SKY_BOOK, 505, "camp6", {"apNum", "atkImg"}, 0},
      {Zconfig::CARD_TYPE_SKY_BOOK, 508, "camp6", {"apNum", "atkMax"}, 0},
      {Zconfig::CARD_TYPE_SKY_BOOK_FRA, 506, "camp7", {}, 0},
      {-1, 507, "camp3", {}, 0},
  };
  ZcardInfoWrap face;
  const auto& v = *face.view();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", row " << c.prototypeId);
    auto shown = card(c.type, 3, 12);
    shown->prototypeId = c.prototypeId;
    shown->campProp = c.camp;
    shown->name = "<b>名" + std::to_string(c.prototypeId) + "</b>";
    face.initZcardInfoWrap(shown);
    EXPECT_EQ(shownValues(v), c.shown);
    if (c.shown.count("defendIcon")) {
      EXPECT_EQ(rt::child<rt::DisplayObject>(v, "defendIcon").x(), c.defendX);
    }
    for (int k = 1; k <= 7; ++k) {
      const std::string camp = "camp" + std::to_string(k);
      EXPECT_EQ(rt::child<rt::DisplayObject>(v, camp).visible(), camp == c.camp) << camp;
    }
    EXPECT_EQ(text(v, "equipName"), shown->name);
    EXPECT_EQ(text(v, "level"), "12");
    EXPECT_EQ(text(v, "apNum"), "100~150");
    EXPECT_EQ(text(v, "defendNum"), "80~120");
    EXPECT_EQ(face.cardDesc().text(), "北地剑客。");
    EXPECT_EQ(starsShown(v), 3);
  }

  // A display hero in the popup shows its values whatever the kind's table says.
  face.changeZcardInfWrap(card(Zconfig::CARD_TYPE_SKY_BOOK_FRA, 1, 1));
  face.showCardList();
  EXPECT_EQ(shownValues(v), (std::set<std::string>{"apNum", "defendIcon"}));
  EXPECT_EQ(rt::child<rt::DisplayObject>(v, "defendIcon").x(), right);
}

TEST_F(CardViewTest, FaceLevelBandsStarsAndExpBar) {
  struct Case {
    int level, band, stars, starsShown;
    std::string exp;
    double fraction;
  };
  const std::vector<Case> cases = {
      {10, 1, 0, 0, "33.333333333333336", 0.33},
      {11, 2, 1, 1, "0", 0},
      {50, 5, 5, 5, "150", 1},
      {51, 1, 6, 5, "100", 1},
      {0, 1, 2, 2, "abc", 0},
      {-3, 1, 3, 3, "nan", 0},
      {30, 3, 3, 3, "99.9", 0.99},
      {31, 4, 4, 4, "inf", 0},
      {41, 5, 4, 4, "-20", 0},
  };
  ZcardInfoWrap face;
  const auto& v = *face.view();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    auto shown = card(Zconfig::CARD_TYPE_HERO, c.stars, c.level);
    shown->expStr = c.exp;
    face.changeZcardInfWrap(shown);
    EXPECT_EQ(face.bgIndex(), c.band);
    for (int b = 1; b <= ZcardInfoWrap::BG_COUNT; ++b) EXPECT_EQ(face.background(b).visible(), b == c.band) << b;
    EXPECT_EQ(starsShown(v), c.starsShown);
    EXPECT_DOUBLE_EQ(face.progressBar().progress(), c.fraction);
  }
  face.setFinishRate(40);
  EXPECT_DOUBLE_EQ(face.progressBar().progress(), 0.4);
  face.setFinishRate(250);
  EXPECT_DOUBLE_EQ(face.progressBar().progress(), 1);
}

TEST_F(CardViewTest, FaceDropsAPictureAskedForAnEarlierCard) {
  // Two shipped pictures of different sizes stand for the two cards' large pictures.
  const std::string first = Zcommon::getResourceUrl("card", "first.png");
  const std::string second = Zcommon::getResourceUrl("card", "second.png");
  rt.fetcher.files[first] = cardview_test::assetBytes("common/seperator.png");   // 600 x 4
  rt.fetcher.files[second] = cardview_test::assetBytes("common/battle_bg.png");  // 640 x 960
  ZcardInfoWrap face;
  auto a = card(Zconfig::CARD_TYPE_HERO, 3, 5);
  a->largeUrl = first;
  auto b = card(Zconfig::CARD_TYPE_HERO, 3, 5);
  b->largeUrl = second;
  auto& bg = face.background(1);

  // Replaced before its picture arrives by a card whose picture is not there yet: nothing shows.
  rt.fetcher.files.erase(second);
  face.changeZcardInfWrap(a);
  face.changeZcardInfWrap(b);
  rt.fetcher.deliver();
  EXPECT_EQ(bg.numChildren(), 1);

  // Replaced before either picture arrives: only the second card's shows.
  rt.fetcher.files[second] = cardview_test::assetBytes("common/battle_bg.png");
  face.changeZcardInfWrap(a);
  face.changeZcardInfWrap(b);
  rt.fetcher.deliver();
  ASSERT_EQ(bg.numChildren(), 2);
  EXPECT_EQ(dynamic_cast<rt::Bitmap&>(*bg.getChildAt(1)).picture().width(), 640);

  // A picture that arrives after the face was cleared for an empty seat is dropped, and clearing removes the
  // shown picture whatever the band.
  auto high = card(Zconfig::CARD_TYPE_HERO, 3, 25);
  high->largeUrl = second;
  face.changeZcardInfWrap(high);
  rt.fetcher.deliver();
  ASSERT_EQ(face.background(3).numChildren(), 2);
  face.clear();
  EXPECT_EQ(face.background(3).numChildren(), 1);
  face.changeZcardInfWrap(a);
  face.clear();
  rt.fetcher.deliver();
  EXPECT_EQ(bg.numChildren(), 1);
  EXPECT_EQ(text(*face.view(), "level"), "0");
  EXPECT_EQ(text(*face.view(), "equipName"), "");
  EXPECT_EQ(starsShown(*face.view()), 0);
}

TEST_F(CardViewTest, FaceEquipmentBoxes) {
  enableClickSound();
  ZcardInfoWrap face;
  const auto& v = *face.view();
  EXPECT_FALSE(rt::child<rt::DisplayObject>(v, "sidebarBoxes").visible());
  for (const char* box : {"btnWeapon", "btnArmor", "btnJewelry", "btnBook"}) {
    EXPECT_TRUE(rt::child<rt::DisplayObject>(rt::child<rt::Container>(v, box), "bgNoItem").visible());
    EXPECT_FALSE(rt::child<rt::DisplayObject>(rt::child<rt::Container>(v, box), "bgItem").visible());
  }

  // An empty box opens the troop's chooser for its kind.
  const std::vector<std::pair<const char*, int>> kinds = {{"btnWeapon", Zconfig::CARD_TYPE_AP_WEAPON},
                                                          {"btnArmor", Zconfig::CARD_TYPE_DEFEND_WEAPON},
                                                          {"btnJewelry", Zconfig::CARD_TYPE_HORSE},
                                                          {"btnBook", Zconfig::CARD_TYPE_SKY_BOOK}};
  // A finger on the stage reaches the boxes.
  Zconfig::gameStage()->addChild(face.view());
  rt::child<rt::DisplayObject>(v, "sidebarBoxes").setVisible(true);
  for (const auto& [box, type] : kinds) {
    tap(rt::child<rt::DisplayObject>(v, box));
    EXPECT_EQ(ZTroop2SelectCard::getInstance().getCardType(), type) << box;
    EXPECT_TRUE(ZTroop2SelectCard::getInstance().view()->visible()) << box;
    EXPECT_FALSE(popup().view()->visible());
    // The chooser covers the stage; the next box is tapped on the face again.
    ZTroop2SelectCard::getInstance().hide();
    Zconfig::gameStage()->addChild(face.view());
  }
  // Each box clicks, and the chooser's hiding of every screen clicks once more.
  EXPECT_EQ(clickSounds(), 8);

  // A box holding an item of the pool shows it in the popup for a worn item; one no longer in the pool, nothing.
  ASSERT_EQ(ZitemModel::getInstance().addItemPool({"0", "501`11`2`30`5`50"}), 11);
  face.armorId = 11;
  pressIn(v, "btnArmor");
  EXPECT_TRUE(popup().view()->visible());
  EXPECT_EQ(popup().getShowType(), Zconfig::CARD_TROOP_ITEM_SHOW);
  EXPECT_EQ(popup().card(), ZitemModel::getInstance().getItemOne(11));
  popup().hide();
  face.weaponId = 99;
  pressIn(v, "btnWeapon");
  EXPECT_FALSE(popup().view()->visible());

  // Another player's troop only shows: the boxes take no taps.
  face.removeSidebarBoxEvent();
  const int sounds = clickSounds();
  ZTroop2SelectCard::getInstance().setCardType(0);
  pressIn(v, "btnArmor");
  pressIn(v, "btnBook");
  EXPECT_FALSE(popup().view()->visible());
  EXPECT_EQ(ZTroop2SelectCard::getInstance().getCardType(), 0);
  EXPECT_EQ(clickSounds(), sounds);

  // Clearing removes the small pictures the troop screen put into the boxes and keeps the boxes' looks.
  auto& book = rt::child<rt::Container>(v, "btnBook");
  book.addChild(std::make_shared<rt::Bitmap>(rt::Picture::solid(8, 8, 0xFF0000)));
  face.clear();
  EXPECT_EQ(face.weaponId + face.armorId + face.jewelryId + face.bookId, 0);
  EXPECT_EQ(book.numChildren(), 1);
  EXPECT_NE(rt::findByName(book, "bgNoItem"), nullptr);
  EXPECT_NE(rt::findByName(book, "bgItem"), nullptr);
}
