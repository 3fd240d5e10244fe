// The use-or-buy popup of goods 16, 17 and 18 and the good popup with its card and price line: what each shows,
// the action chosen by the owned count and the peace shield, the requests, late pictures, and the two variants
// of the good popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMall2/ZMall2Model.h"
#include "Zgood/ZItemUseAndBuy.h"
#include "Zgood/ZgoodCardUiView.h"
#include "Zgood/ZgoodCardWrap.h"
#include "Zgood/ZgoodPriceDescWrap.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeController.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/pictures.h"

namespace {

// The records cover the kinds a card tells apart. Pack 40 holds hero 7, pack 41 good 16 and pack
// 43 item 9, by includeGoodType 1, 3 and 2, while 42 is an egg with stars of its own. Price types
// 1, 2 and 3 are gold, silver and priceless.
constexpr const char* GOODS = R"([
  {"goodId":16,"type":3,"priceType":1,"price":20,"goodName":"大精力丹","goodDesc":"恢复精力","goodImg":"e.png"},
  {"goodId":17,"type":3,"priceType":2,"price":500,"goodName":"大体力丹","goodDesc":"恢复体力","goodImg":"s.png"},
  {"goodId":18,"type":3,"priceType":1,"price":30,"goodName":"免战牌","goodDesc":"免受掠夺","goodImg":"n.png"},
  {"goodId":40,"type":1,"priceType":1,"price":100,"oldPrice":120,"includeGoodId":7,"includeGoodType":1,
   "goodName":"英雄包","goodDesc":"一名英雄","goodImg":"pk.png"},
  {"goodId":41,"type":1,"priceType":3,"includeGoodId":16,"includeGoodType":3,"goodName":"礼包","goodImg":"g.png"},
  {"goodId":42,"type":2,"priceType":2,"price":80,"eggStarId":3,"goodName":"神秘蛋","goodImg":"egg.png"},
  {"goodId":43,"type":1,"priceType":1,"price":60,"includeGoodId":9,"includeGoodType":2,"goodName":"装备包",
   "goodImg":"it.png"}])";

// Adds the goods, the hero and the item that the packs point to, and turns click sounds on so that
// they can be counted. The popup and the good view are shared instances, while cards and price
// lines are made inside the tests.
class Goods : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    enableClickSound();
    ASSERT_EQ(Zprototype::makeRecords("ZgoodPrototype", GOODS), 7);
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", R"([{"hid":7,"heroName":"赵云","heroStarLv":4}])"), 1);
    ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", R"([{"itemId":9,"name":"青龙刀","starId":2}])"), 1);
  }
  static ZItemUseAndBuy& popup() { return ZItemUseAndBuy::getInstance(); }
  static bool shows(const char* name) { return popup().part(name).visible(); }
  static std::string text(const char* name) { return rt::child<rt::TextField>(*popup().view(), name).text(); }
  /// The pictures above the drawn first child of the good box.
  static std::vector<const rt::Bitmap*> boxPictures() {
    // Child 0 is the drawn background, so the pictures start at 1. A child that is no bitmap would
    // come out as null.
    std::vector<const rt::Bitmap*> out;
    const auto& kids = popup().goodBox().children();
    for (std::size_t i = 1; i < kids.size(); ++i) out.push_back(dynamic_cast<const rt::Bitmap*>(kids[i].get()));
    return out;
  }
  // The popup loads the small picture, with the prefix s_; the card below loads the large one,
  // with l_.
  static std::string smallUrl(const char* img) { return Zcommon::getResourceUrl("good", std::string("s_") + img); }
  void deliverAll() {
    // Several rounds, so that a load started while another is delivered is answered too.
    for (int i = 0; i < 10; ++i) rt.fetcher.deliver();
  }
  static void setShield(int64_t fromNow) {
    // The sum is made in 64 bits, so a negative offset gives a moment in the past and does not
    // wrap around.
    const int64_t expire = int64_t(Ztime::getNowExpireSecond()) + fromNow;
    // Field 0 is the result, as in the server's messages; the expiry second follows it.
    ZmeController::getInstance().handleNoWarCdUpd({"0", std::to_string(expire)});
  }
};

TEST_F(Goods, UseOrBuyPopupShowsEachGoodWithItsTitlePriceAndShieldFields) {
  // The popup is centred on a stage 960 high.
  EXPECT_DOUBLE_EQ(popup().view()->y(), (960 - popup().view()->height()) / 2);
  EXPECT_DOUBLE_EQ(popup().view()->x(), 0);
  struct Case {
    const char* title;
    int goodId;
    std::string name, desc, price;
    bool cash, shield;
  };
  // Good 17 has price type 2 and shows the money icon, the other two show the cash icon. The
  // shield texts appear for good 18 alone. Since one popup serves all rows, each render must also
  // undo the one before.
  for (const Case& c : std::vector<Case>{
           {ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_ENERGY, 16, "大精力丹", "恢复精力", "20", true, false},
           {ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_STRENGTH, 17, "大体力丹", "恢复体力", "500", false, false},
           {ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_WAR, 18, "免战牌", "免受掠夺", "30", true, true}}) {
    popup().render(c.title, c.goodId);
    popup().show();
    EXPECT_EQ(popup().goodId, c.goodId);
    EXPECT_EQ(text("txtTitle"), c.title);
    EXPECT_EQ(text("txtGoodName"), c.name);
    EXPECT_EQ(text("txtDesc"), c.desc);
    EXPECT_EQ(text("txtGoodDesc"), "");
    EXPECT_EQ(text("txtPrice"), c.price);
    EXPECT_EQ(shows("cashIcon"), c.cash) << c.goodId;
    EXPECT_EQ(shows("moneyIcon"), !c.cash) << c.goodId;
    EXPECT_EQ(shows("txtNoWar"), c.shield) << c.goodId;
    EXPECT_EQ(popup().txtNoWarTime->visible(), c.shield) << c.goodId;
    EXPECT_EQ(text("itemNum"), "0");
    EXPECT_TRUE(popup().view()->visible());
    EXPECT_EQ(popup().view()->parent(), Zconfig::gameStage().get());
  }
  // Description and tips are optional arguments; the renders above left the description out, and
  // the field stayed empty.
  popup().render("t", 16, "描述", "提示");
  EXPECT_EQ(text("txtGoodDesc"), "描述");
  EXPECT_EQ(text("txtTips"), "提示");
  // The texts take no mouse events, so they cannot catch a press meant for what lies beneath them.
  EXPECT_FALSE(rt::child<rt::TextField>(*popup().view(), "txtTitle").mouseEnabled);
  EXPECT_FALSE(popup().txtNoWarTime->mouseEnabled);
}

TEST_F(Goods, UseOrBuyFollowsTheOwnedCountWhileOpen) {
  // A count change before any render has no good to refresh.
  ZMall2Model::getInstance().setGoodNum(16, 3);
  // The model now holds 3, but the popup has been given no good, so its count and buttons stay as
  // they were.
  EXPECT_EQ(text("itemNum"), "0");
  EXPECT_FALSE(shows("btnUse"));

  ZMall2Model::getInstance().setGoodNum(16, 1);
  popup().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_ENERGY, 16);
  popup().show();
  EXPECT_TRUE(shows("btnUse"));
  EXPECT_FALSE(shows("btnBuy"));
  EXPECT_EQ(text("itemNum"), "1");

  // The push of the whole prop list refreshes the open popup just as a single count change does,
  // and swaps use for buy at 0.
  ZMall2Model::getInstance().initPropMall({"0", "16`0"});
  EXPECT_FALSE(shows("btnUse"));
  EXPECT_TRUE(shows("btnBuy"));
  EXPECT_EQ(text("itemNum"), "0");

  // A caller that points the popup at another good gets that good's count at the next change.
  popup().goodId = 17;
  // Only goodId was changed, with no render, so the refresh must read the good at the time of the
  // count change and not remember the rendered one.
  ZMall2Model::getInstance().setGoodNum(17, 4);
  EXPECT_EQ(text("itemNum"), "4");
  EXPECT_TRUE(shows("btnUse"));
}

TEST_F(Goods, UseOrBuyPointedAtAGoodBeforeItsFirstRenderOffersTheRightAction) {
  // A task won a potion before the popup was ever opened: the count changes refresh it for that good.
  popup().goodId = 16;
  // No render has run yet, so the choice of button must rest on goodId and the table alone, not on
  // what a render left behind.
  ZMall2Model::getInstance().setGoodNum(16, 2);
  EXPECT_EQ(text("itemNum"), "2");
  EXPECT_TRUE(shows("btnUse"));
  EXPECT_FALSE(shows("btnBuy"));
  ZMall2Model::getInstance().setGoodNum(16, 0);
  EXPECT_FALSE(shows("btnUse"));
  EXPECT_TRUE(shows("btnBuy"));

  // Pointed from a good the table lacks to one it has, and back.
  popup().render("标题", 99);
  popup().goodId = 17;
  // The last render was for a good without a record; that must not keep the buttons hidden once
  // goodId names a known good.
  ZMall2Model::getInstance().setGoodNum(17, 1);
  EXPECT_TRUE(shows("btnUse"));
  popup().goodId = 99;
  ZMall2Model::getInstance().setGoodNum(99, 1);
  // One is owned, yet neither button shows: a good needs a table record before it can be used or
  // bought.
  EXPECT_FALSE(shows("btnUse"));
  EXPECT_FALSE(shows("btnBuy"));
}

TEST_F(Goods, TheShieldIsOfferedForUseOnlyWhenOwnedAndNoneRuns) {
  struct Case {
    int owned;
    int64_t shieldFromNow;  // 0: never set
    bool use;
  };
  // Two shields owned while one runs for another 3600 seconds still offers buying, and an expiry 5
  // seconds ago offers use. A 0 leaves the shield as the row before set it, and in both such rows
  // that one has expired.
  for (const Case& c : std::vector<Case>{
           {2, 3600, false}, {2, -5, true}, {2, 0, true}, {0, 3600, false}, {0, -5, false}, {0, 0, false}}) {
    if (c.shieldFromNow != 0) setShield(c.shieldFromNow);
    ZMall2Model::getInstance().setGoodNum(18, c.owned);
    // The shield time and the count are set first, since render is what picks the button here.
    popup().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_WAR, 18);
    EXPECT_EQ(shows("btnUse"), c.use) << c.owned << " " << c.shieldFromNow;
    EXPECT_EQ(shows("btnBuy"), !c.use) << c.owned << " " << c.shieldFromNow;
    EXPECT_EQ(text("itemNum"), std::to_string(c.owned));
  }
}

TEST_F(Goods, ShieldTimeIsCopiedIntoThePopupOnEveryTick) {
  popup().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_WAR, 18);
  setShield(3600);
  // A little over a second, so that at least one tick has copied the time into the popup.
  rt.advance(1001);
  const std::string first = popup().txtNoWarTime->text();
  EXPECT_FALSE(first.empty());
  rt.advance(1000);
  // Another second has passed, so the remaining time must read differently; a text written once at
  // render would fail here.
  EXPECT_NE(popup().txtNoWarTime->text(), first);
  // The field written is the one drawn in the popup.
  EXPECT_EQ(&rt::child<rt::TextField>(*popup().view(), "txtNoWarTime"), popup().txtNoWarTime.get());
}

TEST_F(Goods, UseOrBuyButtonsSendTheirRequestAndTheCloseButtonsHide) {
  ZMall2Model::getInstance().setGoodNum(17, 1);
  popup().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_STRENGTH, 17);
  popup().show();
  rt.socket()->written.clear();
  press(popup().part("btnUse"));
  // The first four digits are the length of what follows: 9002|17 has 7 characters. 9002 asks for
  // use and 9001, below, for buying.
  EXPECT_EQ(rt.socket()->written, "00079002|17");
  EXPECT_EQ(clickSounds(), 1);
  // Sending the request does not close the popup; the close buttons do that.
  EXPECT_TRUE(popup().view()->visible());

  // At 0 owned the popup swaps its buttons by itself, so btnBuy can be tapped without another
  // render.
  ZMall2Model::getInstance().setGoodNum(17, 0);
  rt.socket()->written.clear();
  tap(popup().part("btnBuy"));
  EXPECT_EQ(rt.socket()->written, "00079001|17");
  EXPECT_EQ(clickSounds(), 2);
  EXPECT_TRUE(popup().view()->visible());

  rt.socket()->written.clear();
  for (const char* name : {"btnCancel", "btnClose"}) {
    // Shown again on each pass, because the button before has hidden it.
    popup().show();
    press(popup().part(name));
    EXPECT_FALSE(popup().view()->visible()) << name;
  }
  EXPECT_TRUE(requests().empty());
}

TEST_F(Goods, UseOrBuyDropsALatePictureOfAnEarlierGoodAndReusesArrivedOnes) {
  rt.fetcher.files[smallUrl("e.png")] = ztest::pngBytes(40, 40);
  rt.fetcher.files[smallUrl("s.png")] = ztest::pngBytes(60, 30);
  popup().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_ENERGY, 16);
  // The second render comes before the answer to the first, so both pictures arrive while the
  // popup shows good 17.
  popup().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_STRENGTH, 17);
  deliverAll();
  auto pics = boxPictures();
  ASSERT_EQ(pics.size(), 1u);
  // The picture fills the box that its drawn first child spans.
  const auto& bg = *popup().goodBox().children()[0];
  EXPECT_DOUBLE_EQ(pics[0]->width(), bg.width());
  EXPECT_DOUBLE_EQ(pics[0]->height(), bg.height());
  // picture() is the loaded image with its own 60 pixels, whatever size it is drawn at, so the
  // width tells which file it came from.
  EXPECT_EQ(pics[0]->picture().width(), 60);
  const rt::Bitmap* seventeen = pics[0];

  // 16's picture was not kept: its next render loads it again. 17's is reused without loading.
  const auto loads = [&](const char* img) {
    return std::count(rt.fetcher.requested.begin(), rt.fetcher.requested.end(), smallUrl(img));
  };
  popup().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_ENERGY, 16);
  deliverAll();
  // One request from the first render, whose picture was dropped on arrival, and one from this
  // render.
  EXPECT_EQ(loads("e.png"), 2);
  ASSERT_EQ(boxPictures().size(), 1u);
  EXPECT_EQ(boxPictures()[0]->picture().width(), 40);
  popup().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_STRENGTH, 17);
  EXPECT_EQ(loads("s.png"), 1);
  ASSERT_EQ(boxPictures().size(), 1u);
  // The same bitmap object is back in the box, not a second one made from the same file.
  EXPECT_EQ(boxPictures()[0], seventeen);
}

TEST_F(Goods, UseOrBuyForAGoodTheTableLacksOffersNoAction) {
  rt.fetcher.files[smallUrl("e.png")] = ztest::pngBytes(40, 40);
  popup().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_ENERGY, 16);
  // The picture of good 16 is still on its way, and a good without a record must drop it as well
  // as clear the name, price icons and buttons.
  popup().render("标题", 99);
  deliverAll();
  EXPECT_TRUE(boxPictures().empty());
  EXPECT_EQ(text("txtTitle"), "标题");
  EXPECT_EQ(text("txtGoodName"), "");
  EXPECT_FALSE(shows("btnBuy"));
  EXPECT_FALSE(shows("btnUse"));
  EXPECT_FALSE(shows("cashIcon"));
  EXPECT_FALSE(shows("moneyIcon"));
}

TEST_F(Goods, PriceLineByPriceTypeAndOldPrice) {
  ZgoodPriceDescWrap line;
  struct Case {
    int price, type, oldPrice;
    std::string priceText;
    bool label, gold, silver, old;
  };
  // Type 3 replaces the number with a fixed text and hides the label. An unknown type such as 7
  // keeps the number and label but shows no coin. The old price appears when it is above 0, as
  // with 120.
  for (const Case& c : std::vector<Case>{{50, 1, 0, "50", true, true, false, false},
                                         {50, 2, 120, "50", true, false, true, true},
                                         {50, 3, 0, "无价之宝", false, false, false, false},
                                         {50, 7, 0, "50", true, false, false, false}}) {
    // One line object serves all rows, so the coin and old price shown by one row must be hidden
    // again by the next.
    line.initZgoodPriceDescWrap(c.price, c.type, c.oldPrice);
    EXPECT_EQ(rt::child<rt::TextField>(*line.view(), "goodPrice").text(), c.priceText) << c.type;
    EXPECT_EQ(line.part("priceStatic").visible(), c.label) << c.type;
    EXPECT_EQ(line.part("goldNum").visible(), c.gold) << c.type;
    EXPECT_EQ(line.part("silverNum").visible(), c.silver) << c.type;
    EXPECT_EQ(line.part("oldPrice").visible(), c.old) << c.type;
    // The old price text is written even while its part is hidden, so it reads 0 there.
    EXPECT_EQ(rt::child<rt::TextField>(*line.view(), "oldPriceText").text(), std::to_string(c.oldPrice));
  }
}

TEST_F(Goods, GoodCardNamesAndStarsByKind) {
  ZgoodCardWrap card;
  struct Case {
    int goodId;
    std::string name;
    int stars;
  };
  // A pack takes the name and stars of what it holds: 40 shows hero 7 with 4 stars and 43 item 9
  // with 2. Pack 41 holds good 16 and has no stars. Egg 42 keeps its own name, with 3 stars from
  // eggStarId. The one card must also drop the stars of the row before.
  for (const Case& c : std::vector<Case>{
           {40, "赵云", 4}, {41, "大精力丹", 0}, {42, "神秘蛋", 3}, {43, "青龙刀", 2}, {16, "大精力丹", 0}}) {
    card.initZgoodCardWrapByGoodId(c.goodId);
    EXPECT_EQ(rt::child<rt::TextField>(*card.view(), "cardName").text(), c.name) << c.goodId;
    EXPECT_EQ(card.starsShown(), c.stars) << c.goodId;
  }
}

TEST_F(Goods, GoodCardSwitchesBetweenTheMysteryGiftAndAGood) {
  const std::string large = Zcommon::getResourceUrl("good", "l_e.png");
  // 800 pixels wide, to be larger than the card's picture box.
  rt.fetcher.files[large] = ztest::pngBytes(800, 300);
  ZgoodCardWrap card;
  const auto pictures = [&] {
    int n = 0;
    // Counts bitmaps alone, since the box has other children that stay.
    for (const auto& k : card.goodCardImgBg().children()) n += dynamic_cast<rt::Bitmap*>(k.get()) ? 1 : 0;
    return n;
  };
  // A good of 0 asks for the mystery gift; any record id, as 16 below, shows that good instead.
  card.initGateSecretReward(0);
  ASSERT_NE(card.rewardBox(), nullptr);
  EXPECT_EQ(card.rewardBox()->parent(), card.view().get());
  EXPECT_DOUBLE_EQ(card.rewardBox()->x(), 100);
  EXPECT_DOUBLE_EQ(card.rewardBox()->y(), 150);
  // The reward box is drawn at twice the size of its artwork.
  EXPECT_DOUBLE_EQ(card.rewardBox()->width(), 2 * ZArtwork::build(ZgoodCardWrap::REWARD_BOX_SYMBOL)->width());
  EXPECT_EQ(rt::child<rt::TextField>(*card.view(), "cardName").text(), "免费神秘礼物");
  EXPECT_EQ(card.starsShown(), 0);

  card.initGateSecretReward(16);
  deliverAll();
  // The box is taken off the card but not destroyed, so it can be put back later.
  EXPECT_EQ(card.rewardBox()->parent(), nullptr);
  ASSERT_EQ(pictures(), 1);
  // A picture larger than its box is shrunk into it.
  const auto* pic = dynamic_cast<rt::Bitmap*>(card.goodCardImgBg().children().back().get());
  EXPECT_LE(pic->width(), card.goodCardImgBg().width());

  const auto* box = card.rewardBox().get();
  card.initGateSecretReward(0);
  EXPECT_EQ(pictures(), 0);
  // Going back to the gift reuses the box made the first time, and the good's picture is gone.
  EXPECT_EQ(card.rewardBox().get(), box);
  EXPECT_EQ(card.rewardBox()->parent(), card.view().get());
}

TEST_F(Goods, GoodCardDropsAPictureThatArrivesAfterItMovedOn) {
  rt.fetcher.files[Zcommon::getResourceUrl("good", "l_e.png")] = ztest::pngBytes(50, 50);
  rt.fetcher.files[Zcommon::getResourceUrl("good", "l_s.png")] = ztest::pngBytes(60, 60);
  ZgoodCardWrap card;
  card.initZgoodCardWrapByGoodId(16);
  // Asked for before the picture of 16 has arrived; the card must take the one that belongs to its
  // present good, whichever is delivered first.
  card.initZgoodCardWrapByGoodId(17);
  deliverAll();
  std::vector<int> widths;
  for (const auto& k : card.goodCardImgBg().children())
    if (auto* b = dynamic_cast<rt::Bitmap*>(k.get())) widths.push_back(b->picture().width());
  // The source widths differ, 50 for good 16 and 60 for 17, so a single 60 proves that the late
  // picture was dropped.
  EXPECT_EQ(widths, (std::vector<int>{60}));

  card.initZgoodCardWrapByGoodId(16);
  // Switching to the gift must call off the wait for good 16 too, or its picture would land beside
  // the box.
  card.initGateSecretReward(0);
  deliverAll();
  widths.clear();
  for (const auto& k : card.goodCardImgBg().children())
    if (auto* b = dynamic_cast<rt::Bitmap*>(k.get())) widths.push_back(b->picture().width());
  EXPECT_TRUE(widths.empty());
}

TEST_F(Goods, GoodPopupShowsWithItsBuyButtonOnlyInTheMall) {
  auto& view = ZgoodCardUiView::getInstance();
  EXPECT_FALSE(view.view()->visible());
  EXPECT_DOUBLE_EQ(view.card().view()->x(), 24);
  EXPECT_DOUBLE_EQ(view.card().view()->y(), 100.9);
  EXPECT_DOUBLE_EQ(view.priceLine().view()->x(), 36.45);
  EXPECT_DOUBLE_EQ(view.priceLine().view()->y(), 675.75);
  // Read before the popup is first shown, because the variant without the buy button moves the
  // close button to the middle.
  const double drawnX = view.part("closeBtn").x();
  const double centredX = (view.view()->width() - view.part("closeBtn").width()) / 2;
  const double txtCentredX = (view.view()->width() - view.part("btnCloseTxt").width()) / 2;

  view.initZgoodCardUiViewByGoodId(40);
  EXPECT_EQ(rt::child<rt::TextField>(*view.view(), "cardDesc").text(), "一名英雄");
  EXPECT_EQ(rt::child<rt::TextField>(*view.view(), "goodPrice").text(), "100");
  EXPECT_TRUE(view.priceLine().part("oldPrice").visible());
  ZMainUi2Model::getInstance().currModule = Zconfig::moduleList.home;
  view.show();
  // show() does nothing while the current module is not the mall, so the reward variant has an
  // entry of its own that skips this check.
  EXPECT_FALSE(view.view()->visible());

  view.showGetGateRewardGoodShow();
  EXPECT_TRUE(view.view()->visible());
  EXPECT_FALSE(view.part("buyBtn").visible());
  EXPECT_FALSE(view.part("btnBuyTxt").visible());
  EXPECT_DOUBLE_EQ(view.part("closeBtn").x(), centredX);
  EXPECT_DOUBLE_EQ(view.part("btnCloseTxt").x(), txtCentredX);
  tap(view.part("closeBtn"));
  EXPECT_FALSE(view.view()->visible());
  EXPECT_EQ(clickSounds(), 1);

  ZMainUi2Model::getInstance().currModule = Zconfig::moduleList.mall;
  view.show();
  EXPECT_TRUE(view.view()->visible());
  EXPECT_EQ(view.view()->parent(), Zconfig::gameStage().get());
  EXPECT_TRUE(view.part("buyBtn").visible());
  EXPECT_TRUE(view.part("btnBuyTxt").visible());
  // The mall variant must put the close button back where it was drawn, as both variants share one
  // view.
  EXPECT_DOUBLE_EQ(view.part("closeBtn").x(), drawnX);

  rt.socket()->written.clear();
  tap(view.part("buyBtn"));
  EXPECT_EQ(rt.socket()->written, "00079001|40");
  // Buying closes this popup at once, unlike the use-or-buy popup, which stays open.
  EXPECT_FALSE(view.view()->visible());
  EXPECT_EQ(clickSounds(), 2);

  view.show();
  tap(view.part("buttonClose"));
  EXPECT_FALSE(view.view()->visible());

  // A good the table lacks leaves nothing to buy.
  view.initZgoodCardUiViewByGoodId(99);
  view.show();
  rt.socket()->written.clear();
  tap(view.part("buyBtn"));
  // The view last sold good 40. Had initialising with 99 kept that id, this tap would buy the old
  // good.
  EXPECT_TRUE(requests().empty());
}

TEST_F(Goods, TheDispatcherOffersThePotionForEnergyOrStrengthOut) {
  struct Case {
    const char* msg;
    const char* title;
    int goodId;
  };
  // Either request can fail for want of a resource: the error code picks the title and the potion,
  // 16 for energy and 17 for strength.
  for (const Case& c : std::vector<Case>{{"2003|-30000", ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_ENERGY, 16},
                                         {"5001|-20015", ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_STRENGTH, 17}}) {
    // Hidden first, so that being visible afterwards is the work of this message and not of the
    // row before.
    popup().hide();
    ZsockBusiness::handleMsg(c.msg);
    EXPECT_TRUE(popup().view()->visible()) << c.msg;
    EXPECT_EQ(text("txtTitle"), c.title);
    EXPECT_EQ(popup().goodId, c.goodId);
  }
}

TEST_F(Goods, AFailedPictureLeavesTheBoxEmptyAndIsLoadedAgainNextTime) {
  popup().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_ENERGY, 16);
  // No file is registered for this address yet, so the load fails and the box keeps just its
  // background.
  deliverAll();
  EXPECT_TRUE(boxPictures().empty());
  rt.fetcher.files[smallUrl("e.png")] = ztest::pngBytes(40, 40);
  // The failure must not be remembered as a loaded picture, or this render would not ask for the
  // file again.
  popup().render(ZconfigLang::ITEM_USE_AND_BUY_TITLE_NO_ENERGY, 16);
  deliverAll();
  EXPECT_EQ(boxPictures().size(), 1u);
}

}  // namespace
