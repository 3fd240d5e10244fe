// The card popup: the children of each show type, the look steps, the gains, the buttons' requests and routes,
// the share link, and the frame's move-out.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ZCard2/ZcardController.h"
#include "ZCard2/ZcardModelCache.h"
#include "ZCard2/ZoneHeroModel.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "ZTroop2/ZTroop2View.h"
#include "Ztrain2/ZtrainModel.h"
#include "cardview/cardview_fixture.h"
#include "common/ZstringSplit.h"
#include "config/ZconfigColor.h"
#include "config/ZsrvCode.h"
#include "data/ZconfigForClient.h"

using cardview_test::card;

namespace {

// The children whose visibility depends on the show type. buttonClose is left out because it is
// checked on its own as shown in every case. A child missing from this list could appear wrongly
// without failing any set comparison.
const char* const kOptional[] = {
    "weiboBtn", "closeRightDown", "closeCenter",      "zhenLook",           "moLook",
    "shenLook", "yuanLook",       "rewardDesc",       "trainBtn",           "turnBtn",
    "desc",     "troopVsBtn",     "reaveMaterialBtn", "troopHeroChangeBtn", "troopItemOffBtn"};

// Reads the popup's current state, so it must be called after showCard. The std::set makes the
// comparison independent of child order and catches both a missing and an extra child.
std::set<std::string> shownOptional() {
  std::set<std::string> out;
  for (const char* name : kOptional)
    if (rt::child<rt::DisplayObject>(*ZcardView2::getInstance().view(), name).visible()) out.insert(name);
  return out;
}

}  // namespace

// Every case goes through the same popup, so a child left visible by the case before counts as an
// extra one. Show type 9, for example, follows one with three children shown and must end with an
// empty set.
TEST_F(CardViewTest, EachShowTypeShowsItsChildrenAndNoOthers) {
  constexpr int H = Zconfig::CARD_TYPE_HERO, W = Zconfig::CARD_TYPE_AP_WEAPON;
  struct Case {
    int showType, cardType, stars, level;
    std::set<std::string> shown;
  };
  // For show type 1 the stars choose the look button: 3 gives zhenLook, 4 moLook, 5 shenLook; 1
  // and 2 give closeCenter instead, and 0 and 6 lie outside the range and leave only the
  // description. For show types 3 and 7 a 3-star hero gets trainBtn at level 29 and turnBtn at
  // level 30, while a 2-star hero at level 20 and a weapon at level 30 still get trainBtn.
  const std::vector<Case> cases = {
      {1, H, 1, 1, {"desc", "closeCenter"}},
      {1, H, 2, 1, {"desc", "closeCenter"}},
      {1, H, 3, 1, {"desc", "closeRightDown", "zhenLook"}},
      {1, H, 4, 1, {"desc", "closeRightDown", "moLook"}},
      {1, H, 5, 1, {"desc", "closeRightDown", "shenLook"}},
      {1, H, 0, 1, {"desc"}},
      {1, H, 6, 1, {"desc"}},
      {2, H, 3, 5, {"closeRightDown", "weiboBtn", "rewardDesc"}},
      {3, H, 3, 29, {"desc", "closeRightDown", "trainBtn"}},
      {3, H, 3, 30, {"desc", "closeRightDown", "turnBtn"}},
      {3, H, 2, 20, {"desc", "closeRightDown", "trainBtn"}},
      {4, W, 3, 1, {"closeRightDown", "troopVsBtn", "rewardDesc"}},
      {5, Zconfig::CARD_TYPE_SKY_BOOK_FRA, 4, 1, {"desc", "reaveMaterialBtn", "closeRightDown"}},
      {6, W, 2, 1, {"desc", "closeCenter"}},
      {7, H, 3, 30, {"desc", "troopHeroChangeBtn", "turnBtn"}},
      {7, H, 5, 50, {"desc", "troopHeroChangeBtn", "turnBtn"}},
      {7, H, 3, 29, {"desc", "troopHeroChangeBtn", "trainBtn"}},
      {8, W, 3, 30, {"desc", "troopItemOffBtn", "trainBtn"}},
      {9, H, 3, 30, {}},
      {0, H, 3, 30, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "show type " << c.showType << ", stars " << c.stars << ", level " << c.level);
    auto shownCard = card(c.cardType, c.stars, c.level);
    // The markup makes the later comparison cover it too: the field has to give back the skill
    // text with its font tag, not a stripped form.
    shownCard->skill = "<font color='#00ff00'>破阵</font>";
    popup().showCard(shownCard, c.showType);
    EXPECT_EQ(shownOptional(), c.shown);
    EXPECT_TRUE(shown("buttonClose"));
    EXPECT_TRUE(popup().view()->visible());
    EXPECT_EQ(popup().getShowType(), c.showType);
    EXPECT_EQ(popup().card(), shownCard);
    // Checked for every show type, so the text has to be filled in even where the field itself
    // stays hidden, as in show type 2.
    EXPECT_EQ(text(*popup().view(), "desc"), shownCard->skill);
    EXPECT_EQ(text(*popup().view(), "equipInfo"), "英雄信息");
    // The popup sits on top of the root container, its face showing the card.
    EXPECT_EQ(Zconfig::gameStage()->children().back(), popup().view());
    EXPECT_EQ(popup().face().card(), shownCard);
  }
}

TEST_F(CardViewTest, LookStepsCycleThroughTheRebirthsAndBack) {
  struct Case {
    int hid;
    std::vector<std::string> steps;  // the button pressed at each step
    std::vector<int> stars;          // the stars the face shows after it
  };
  // The cycle starts one step above the hero's own stars and yuanLook returns to them. Hero 201
  // goes from 3 stars to 4, 5, 5 and back to 3; hero 202 starts at 4, so its cycle skips zhenLook.
  const std::vector<Case> cases = {
      {201, {"zhenLook", "moLook", "shenLook", "yuanLook", "zhenLook"}, {4, 5, 5, 3, 4}},
      {202, {"moLook", "shenLook", "yuanLook", "moLook"}, {5, 5, 4, 5}},
  };
  const char* const prefixes[] = {"", "真·", "魔·", "神·"};
  const char* const colors[] = {ZconfigColor::CARD_DEFAULT_COLOR, ZconfigColor::CARD_ZHEN_COLOR,
                                ZconfigColor::CARD_MO_COLOR, ZconfigColor::CARD_SHEND_COLOR};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hid);
    ZcardController::getInstance().showHeroPrototypeCard(c.hid);
    // The popup holds only the card interface; the cast gives access to the per-turn values the
    // face is compared with. A null result stops the test before it is dereferenced.
    auto hero = std::dynamic_pointer_cast<ZoneHeroModel>(popup().card());
    ASSERT_TRUE(hero);
    ASSERT_EQ(popup().getShowType(), Zconfig::CARD_LIST_SHOW);
    const auto& face = *popup().face().view();
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
      SCOPED_TRACE(c.steps[k]);
      ASSERT_TRUE(shown(c.steps[k].c_str()));
      pressIn(*popup().view(), c.steps[k].c_str());
      // The pressed button must hide itself. The visibility assertion at the top of the next round
      // then proves that the next button of the cycle has taken its place.
      EXPECT_FALSE(shown(c.steps[k].c_str()));
      const std::string step = c.steps[k];
      // Turns the button name into the rebirth number, with yuanLook as 0. It also indexes
      // prefixes and colors, so the three must keep the same order: moLook gives 2, hence the
      // third prefix and the third color.
      const int turn = step == "zhenLook" ? 1 : step == "moLook" ? 2 : step == "shenLook" ? 3 : 0;
      int stars = 0;
      // Each visible star adds one, so a face showing star1 to star4 counts as 4.
      for (int s = 1; s <= 5; ++s) stars += rt::child<rt::DisplayObject>(face, "star" + std::to_string(s)).visible();
      EXPECT_EQ(stars, c.stars[k]);
      EXPECT_EQ(text(face, "apNum"), hero->getApDescTurn(turn));
      EXPECT_EQ(text(face, "defendNum"), hero->getDefendDescTurn(turn));
      EXPECT_EQ(text(face, "equipName"),
                ZstringSplit::getColorHtmlText(prefixes[turn] + hero->getName(), colors[turn]));
    }
    EXPECT_TRUE(shown("closeRightDown"));
  }
}

// The horse part is appended only when it is not zero, while the main part is written even at
// zero: 120 and 30 give "+120+30", 120 and 0 give "+120", 0 and 0 give "+0". The second case also
// shows that the horse gain of the first does not linger.
TEST_F(CardViewTest, GainsTextsAndTheirRewardFields) {
  struct Case {
    int exp, expHorse, silver, silverHorse;
    std::string expMsg, silverMsg;
  };
  const std::vector<Case> cases = {
      {120, 30, 0, 0, "+120+30", "+0"},
      {120, 0, 35, 7, "+120", "+35+7"},
      {50, 0, 35, 7, "+50", "+35+7"},
      {0, 0, 0, 0, "+0", "+0"},
  };
  auto& cache = ZcardModelCache::getInstance();
  // Read before anything is set, so it pins the text of an untouched cache.
  EXPECT_EQ(cache.getExpChangeMsg(), "+0");
  for (const auto& c : cases) {
    cache.setExpSilverInc(c.exp, c.expHorse, c.silver, c.silverHorse);
    EXPECT_EQ(cache.getExpChangeMsg(), c.expMsg);
    EXPECT_EQ(cache.getSilverChangeMsg(), c.silverMsg);
    for (int type : {Zconfig::CARD_REWARD_SHOW, Zconfig::CARD_REAVE_MATERIAL_SUCCESS_SHOW}) {
      popup().showCard(card(Zconfig::CARD_TYPE_SKY_BOOK, 4, 1), type);
      EXPECT_EQ(text(*popup().view(), "expReward"), c.expMsg);
      EXPECT_EQ(text(*popup().view(), "silverReward"), c.silverMsg);
    }
  }
}

// The steps build on each other: sent() empties the request list at each call and the click counts
// are relative, so moving or adding a press changes what later checks expect.
TEST_F(CardViewTest, ButtonsHideSendAndRoute) {
  enableClickSound();
  // Three stars at level 30 is the combination that shows turnBtn, which the rebirth step presses.
  auto hero = card(Zconfig::CARD_TYPE_HERO, 3, 30);
  hero->id = 41;

  // Close buttons.
  for (const char* close : {"buttonClose", "closeRightDown"}) {
    popup().showCard(hero, Zconfig::CARD_MY_CARD_SHOW);
    pressIn(*popup().view(), close);
    EXPECT_FALSE(popup().view()->visible()) << close;
  }

  // Rebirth: the card is kept for the answer and the question goes out; the popup stays.
  popup().showCard(hero, Zconfig::CARD_TROOP_HERO_SHOW);
  pressIn(*popup().view(), "turnBtn");
  EXPECT_EQ(sent(), (std::vector<std::string>{"3002|41"}));
  EXPECT_EQ(ZtrainModel::getInstance().turnCardModelInterface, hero);
  EXPECT_TRUE(popup().view()->visible());

  // Change of the seat's hero: the chooser offers heroes.
  pressIn(*popup().view(), "troopHeroChangeBtn");
  EXPECT_FALSE(popup().view()->visible());
  EXPECT_EQ(ZTroop2SelectCard::getInstance().getCardType(), Zconfig::CARD_TYPE_HERO);
  // The chooser opens inside the main frame, whose first making asks for the energy values and whose hiding
  // of every screen plays a click of its own.
  EXPECT_TRUE(ZTroop2SelectCard::getInstance().view()->visible());
  (void)sent();
  // The baseline for the sounds that follow: two presses of troopItemOffBtn bring it to +2,
  // weiboBtn adds nothing and troopVsBtn makes it +3.
  const int afterChooser = clickSounds();

  // Taking an item off the troop screen's seat.
  auto item = card(Zconfig::CARD_TYPE_AP_WEAPON, 3, 5);
  item->id = 12;
  popup().showCard(item, Zconfig::CARD_TROOP_ITEM_SHOW);
  pressIn(*popup().view(), "troopItemOffBtn");
  EXPECT_TRUE(sent().empty());  // no seat shown yet
  // The request that follows carries the 3 and the 12 given here; the 12 is also the id of the
  // item shown.
  ZTroop2View::getInstance().heroInTroop = ZTroop2Hero::create(3, 41, 12, 0, 0, 0);
  popup().showCard(item, Zconfig::CARD_TROOP_ITEM_SHOW);
  pressIn(*popup().view(), "troopItemOffBtn");
  EXPECT_EQ(sent(), (std::vector<std::string>{"4001|2|3|12"}));
  EXPECT_FALSE(popup().view()->visible());
  // Both presses count, including the first one that sent no request.
  EXPECT_EQ(clickSounds(), afterChooser + 2);

  // The share button plays no sound; the troop comparison plays its own.
  popup().showCard(hero, Zconfig::CARD_REWARD_SHOW);
  pressIn(*popup().view(), "weiboBtn");
  popup().showCard(item, Zconfig::CARD_REAVE_MATERIAL_SUCCESS_SHOW);
  pressIn(*popup().view(), "troopVsBtn");
  EXPECT_EQ(clickSounds(), afterChooser + 3);
  EXPECT_EQ(rt.app.openedUrls.size(), 1u);
  EXPECT_TRUE(sent().empty());
}

TEST_F(CardViewTest, ShareLinkAddressEncodesTheTitleOnly) {
  Zconfig::shareLink = {.page = "http://share.example",
                        .url = "http://game.example/",
                        .appkey = "0123456789abcdef0123456789abcdef",
                        .ralateUid = "1000000000"};
  auto hero = card(Zconfig::CARD_TYPE_HERO, 3, 5);
  hero->largeUrl = "assets2/card/hero_201.png";
  // Everything after the title is the same in each expected address, and the picture is the CDN
  // prefix joined directly to the card's largeUrl.
  const std::string tail = "&pic=" + Zconfig::CDN_PREFIX() +
                           "assets2/card/hero_201.png&appkey=0123456789abcdef0123456789abcdef&ralateUid=1000000000";

  // Without the client setting the title is the card's name alone.
  hero->name = "A b&c";
  EXPECT_EQ(ZcardView2::shareUrl(*hero),
            "http://share.example/share/share.php?url=http://game.example/&title=A%20b&c" + tail);

  // The setting is loaded only now because the check above needs it absent. The card's name
  // replaces {0}, giving 我得凌霜!, whose four Chinese characters become three UTF-8 bytes each, so
  // twelve escapes, while the exclamation mark stays.
  ASSERT_EQ(Zprototype::makeRecords("ZconfigForClient", R"([{"id": 4, "key": "SNS_GET_CARD", "val": "我得{0}!"}])"), 1);
  hero->name = "凌霜";
  const std::string expected =
      "http://share.example/share/share.php?url=http://game.example/&title="
      "%E6%88%91%E5%BE%97%E5%87%8C%E9%9C%9C!" +
      tail;
  EXPECT_EQ(ZcardView2::shareUrl(*hero), expected);
  popup().showCard(hero, Zconfig::CARD_REWARD_SHOW);
  pressIn(*popup().view(), "weiboBtn");
  EXPECT_EQ(rt.app.openedUrls, (std::vector<std::string>{expected}));

  // Reserved characters such as / ? & = # pass through unchanged, but a percent sign becomes %25,
  // so encoding a text twice would alter it again.
  EXPECT_EQ(ZcardView2::encodeURI("az09-_.!~*'();,/?:@&=+$# %\"<>[]{}|\\^`"),
            "az09-_.!~*'();,/?:@&=+$#%20%25%22%3C%3E%5B%5D%7B%7D%7C%5C%5E%60");
}

TEST_F(CardViewTest, MoveOutOnceAndMoveInOnlyAfterIt) {
  popup().showCard(card(Zconfig::CARD_TYPE_HERO, 2, 1), Zconfig::CARD_LIST_SHOW);
  auto& view = *popup().view();
  // Moving in a popup that was never moved out must leave it where it is.
  popup().moveIn();
  EXPECT_EQ(view.x(), 0);
  popup().moveOut();
  // The second call must not add the offset again, or x would end at twice moveOutOffsetX.
  popup().moveOut();
  EXPECT_EQ(view.x(), Zconfig::moveOutOffsetX);
  // Puts another object over the popup, so the last check proves that moveIn brings it back to the
  // top.
  Zconfig::gameStage()->addChild(rt::makeContainer("above"));
  popup().moveIn();
  EXPECT_EQ(view.x(), 0);
  EXPECT_EQ(Zconfig::gameStage()->children().back(), popup().view());
}

TEST_F(CardViewTest, ShowCardOverAnOpenPopupReplacesItsContent) {
  popup().showCard(card(Zconfig::CARD_TYPE_HERO, 3, 1), Zconfig::CARD_LIST_SHOW);
  // Makes sure the first card's button was really there; otherwise its absence later would prove
  // nothing.
  ASSERT_TRUE(shown("zhenLook"));
  auto item = card(Zconfig::CARD_TYPE_AP_WEAPON, 2, 1);
  item->equipInfo = "武器信息";
  popup().showCard(item, Zconfig::CARD_LIST_ITEM_SHOW);
  EXPECT_TRUE(popup().view()->visible());
  EXPECT_EQ(shownOptional(), (std::set<std::string>{"desc", "closeCenter"}));
  EXPECT_EQ(text(*popup().view(), "equipInfo"), "武器信息");
}

TEST_F(CardViewTest, DisplayCardsFromTableRows) {
  auto& controller = ZcardController::getInstance();
  controller.showItemPrototype(501);
  EXPECT_EQ(popup().getShowType(), Zconfig::CARD_LIST_ITEM_SHOW);
  EXPECT_EQ(popup().card()->getPrototypeId(), 501);
  // A card made from a table row has an id of 0; only its prototype id tells which row it came
  // from.
  EXPECT_EQ(popup().card()->getId(), 0);
  controller.showGoItemReaveMaterial(506);
  EXPECT_EQ(popup().getShowType(), Zconfig::CARD_GO_REAVE_MATERIAL_SHOW);
  EXPECT_EQ(popup().card()->getPrototypeId(), 506);
  controller.showHeroPrototypeCard(203);
  EXPECT_EQ(popup().getShowType(), Zconfig::CARD_LIST_SHOW);
  EXPECT_EQ(popup().card()->getPrototypeId(), 203);
}
