// The mall screen and the recharge list: the goods rows of each tab with their counts, prices and buttons, the
// confirm dialog of a purchase, the good popup, the tabs and the opening through the menu and the home screen;
// the recharge rows with the currency of the platform and what a tap does on each payment path; goods lists
// and answers that are empty or name nothing known.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ZConfirm2/ZConfirm2View.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2Controller.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMall2/ZMall2Model.h"
#include "ZMall2/ZMall2One.h"
#include "ZMall2/ZMall2Pay.h"
#include "ZMall2/ZMall2PayOne.h"
#include "ZMall2/ZMall2View.h"
#include "Zgood/ZgoodCardUiView.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "data/ZgoodPrototype.h"
#include "data/ZorderPrototype.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/pictures.h"

namespace {

// A platform SDK that can or cannot take a payment.
class Sdk : public rt::PlatformSdk {
 public:
  explicit Sdk(bool pays) : pays_(pays) {}
  void init(const std::map<std::string, std::string>&) override {}
  // The login callback is never called here, so nothing that waits for a platform login goes on in
  // these tests.
  void login(std::function<void(bool, const std::string&)>) override {}
  void showToolbar(double, double) override {}
  void pay(const std::map<std::string, std::string>&) override { ++payments; }
  bool paysOrders() const override { return pays_; }
  int payments = 0;

 private:
  bool pays_;
};

// The ids stand out of order on purpose, so a row list in ascending order proves sorting. Types 1,
// 2 and 3 are the three tabs; type 7 belongs to none, so good 60 must show up nowhere. Good 50 has
// a price type that is neither gold nor silver and has no picture name.
const char* GOODS = R"([
  {"goodId": 40, "type": 2, "priceType": 1, "price": 88, "goodName": "英雄锦囊", "goodDesc": "随机三星", "goodImg": "g40.png"},
  {"goodId": 30, "type": 1, "priceType": 1, "price": 100, "goodName": "精力丹礼包", "goodDesc": "五枚", "goodImg": "g30.png"},
  {"goodId": 17, "type": 3, "priceType": 2, "price": 2000, "goodName": "大体力丹", "goodDesc": "体力", "goodImg": "g17.png"},
  {"goodId": 16, "type": 3, "priceType": 1, "price": 20, "goodName": "大精力丹", "goodDesc": "精力", "goodImg": "g16.png"},
  {"goodId": 50, "type": 3, "priceType": 3, "price": 0, "goodName": "传家宝", "goodDesc": "无价", "goodImg": ""},
  {"goodId": 60, "type": 7, "priceType": 1, "price": 1, "goodName": "别处", "goodDesc": "", "goodImg": ""}])";

// Order 4 stands before order 1, so the recharge list has to sort them: row 0 is order 1, row 1 is
// order 4.
const char* ORDERS = R"([{"id": 4, "gold": 1280, "rmb": 128}, {"id": 1, "gold": 60, "rmb": 6}])";

// Only the opening tag; the expected texts add the closing one themselves.
const std::string HIGHLIGHT = "<font color=\"#FF9900\">";

class MallScreen : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    // Both tables have to be loaded before login(), because the first show of the frame builds the
    // goods and recharge rows from them. A failed ASSERT in SetUp keeps the test body from running
    // on half a table.
    ASSERT_EQ(Zprototype::makeRecords("ZgoodPrototype", GOODS), 6);
    ASSERT_EQ(Zprototype::makeRecords("ZorderPrototype", ORDERS), 2);
    // These settings are static and some tests change them, so the values found here are put back
    // in TearDown and do not carry over into the next test.
    _shop = Zconfig::webShopURL;
    _platform = Zconfig::platformId;
    _os = Zconfig::osId;
    // Reports each page as opened without opening one; the addresses asked for are read from
    // openedUrls.
    rt.app.urlOpener = [](const std::string&) { return true; };
  }
  void TearDown() override {
    Zconfig::webShopURL = _shop;
    Zconfig::platformId = _platform;
    Zconfig::osId = _os;
    MainUiTest::TearDown();
  }

  // The frame's first show builds every screen; the requests they send are dropped.
  void login() {
    ZMainUi2View::getInstance().show();
    (void)sent();
  }
  // The menu's mall button, pressed as a finger would.
  void openMall() {
    login();
    press(*ZMainUi2View::getInstance().moduleMenu.btnMall);
  }

  static ZMall2View& mall() { return ZMall2View::getInstance(); }
  static ZMall2Pay& pay() { return ZMall2Pay::getInstance(); }
  static ZConfirm2View& confirm() { return ZConfirm2View::getInstance(); }
  static bool busy() { return ZProcessing::getInstance().dotsRunning(); }
  // Takes the requests off the socket, so each call returns only what was sent since the call
  // before. An empty result therefore means that nothing new was sent, not that nothing was ever
  // sent.
  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }

  // Keeps the order in which the tab holds its rows, so comparing the result checks sorting as
  // well as content.
  static std::vector<int> ids(int goodType) {
    std::vector<int> out;
    for (const auto& row : mall().rows(goodType)) out.push_back(row->good()->goodId);
    return out;
  }
  static ZMall2One& row(int goodType, int goodId) {
    for (const auto& r : mall().rows(goodType))
      if (r->good()->goodId == goodId) return *r;
    // The method returns a reference and has none to give for a missing good. The exception ends
    // the test as a failure that names the id.
    throw std::runtime_error("no row of good " + std::to_string(goodId));
  }
  // An object counts as shown only if it and each of its ancestors are visible: a visible button
  // in a hidden screen gives false. The walk ends at the object without a parent and does not ask
  // whether that is the stage.
  static bool shown(const rt::DisplayObject& o) {
    for (const rt::DisplayObject* p = &o; p; p = p->parent())
      if (!p->visible()) return false;
    return true;
  }
  // A row's use button is switched through mouseEnabled of its group; the grey look is a filter
  // and is checked apart from it.
  static bool useEnabled(ZMall2One& r) { return r.part("groupUse").mouseEnabled; }

 private:
  std::string _shop;
  int _platform = 0, _os = 0;
};

TEST_F(MallScreen, TheScreenIsBuiltHiddenWithOneRowPerGoodOfEachTabInAscendingIdOrder) {
  login();
  EXPECT_FALSE(mall().view()->visible());
  // Together the three lists hold five of the six goods, as good 60 fits no tab. The items come as
  // 17, 16, 50 in the table and as 16, 17, 50 here.
  EXPECT_EQ(ids(Zconfig::goodType.pkg), (std::vector<int>{30}));
  EXPECT_EQ(ids(Zconfig::goodType.egg), (std::vector<int>{40}));
  EXPECT_EQ(ids(Zconfig::goodType.item), (std::vector<int>{16, 17, 50}));

  // Rows stack by the row's height; each pane is centred and placed by the layout table of game type 2.
  const auto& items = mall().rows(Zconfig::goodType.item);
  // Measured from the first row and not written as a number, so the stacking check follows the
  // artwork. The third row then starts at twice this height.
  const double rowH = items[0]->view()->height();
  EXPECT_DOUBLE_EQ(items[1]->view()->y(), rowH);
  EXPECT_DOUBLE_EQ(items[2]->view()->y(), 2 * rowH);
  ZslipPane& pane = mall().pane(Zconfig::goodType.item);
  // 640 is the width the pane is centred in: a row 600 wide would put the pane at x 20.
  EXPECT_DOUBLE_EQ(pane.x(), (640 - items[0]->view()->width()) / 2);
  EXPECT_DOUBLE_EQ(pane.y(), 270.85);
  EXPECT_DOUBLE_EQ(pane.paneHeight(), 604);
  EXPECT_TRUE(pane.scrollDrag);

  // The banner stays above the panes.
  const auto& kids = mall().view()->children();
  // The last child is drawn on top, so the banner covers rows that scroll up beneath it only while
  // it stays at the back of this list.
  EXPECT_EQ(kids.back()->name, "banner");

  // Each frame of a tab button carries the label.
  for (int frame : {ZMall2View::TAB_FRAME_NORMAL, ZMall2View::TAB_FRAME_CHOSEN}) {
    // Frames count from 1 and children from 0, hence the frame - 1 below: the chosen frame, 5, has
    // its label in child 4. Each frame has a text field of its own, so a label set in one only
    // would vanish when the tab changes state.
    mall().tabButton(Zconfig::goodType.egg).gotoAndStop(frame);
    EXPECT_EQ(rt::child<rt::TextField>(*mall().tabButton(Zconfig::goodType.egg).children()[size_t(frame - 1)], "btnTxt")
                  .text(),
              "扭蛋");
  }
}

TEST_F(MallScreen, TheMallButtonOpensThePackagesTabAndTakesTheBusyOverlayAway) {
  openMall();
  EXPECT_EQ(ZMainUi2Model::getInstance().currModule, Zconfig::moduleList.mall);
  EXPECT_TRUE(shown(*mall().view()));
  EXPECT_TRUE(mall().frontUi()->visible());
  EXPECT_FALSE(busy());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());
  // The screen, the frame above it, the front layer above the frame.
  const auto& stage = Zconfig::gameStage()->children();
  // Gives the position among the direct children of the game stage, or -1 for an object that is
  // not one of them. A higher position is drawn above a lower one.
  auto at = [&stage](const rt::DisplayObject* o) {
    for (size_t i = 0; i < stage.size(); ++i)
      if (stage[i].get() == o) return int(i);
    return -1;
  };
  EXPECT_LT(at(mall().view().get()), at(ZMainUi2View::getInstance().view().get()));
  EXPECT_LT(at(ZMainUi2View::getInstance().view().get()), at(mall().frontUi().get()));

  // The current frames of the tabs in the order packages, eggs, items. 5 marks the chosen tab and
  // 1 a normal one, so {5, 1, 1} means that the packages are open and no other tab is lit.
  auto chosen = [] {
    std::vector<int> frames;
    for (int t : {1, 2, 3}) frames.push_back(mall().tabButton(t).currentFrame());
    return frames;
  };
  EXPECT_EQ(chosen(), (std::vector<int>{5, 1, 1}));
  EXPECT_TRUE(mall().pane(Zconfig::goodType.pkg).visible());
  EXPECT_FALSE(mall().pane(Zconfig::goodType.item).visible());

  // The tabs, pressed; opening the mall again always starts on the packages.
  tap(mall().tabButton(Zconfig::goodType.egg));
  EXPECT_EQ(chosen(), (std::vector<int>{1, 5, 1}));
  EXPECT_TRUE(mall().pane(Zconfig::goodType.egg).visible());
  EXPECT_FALSE(mall().pane(Zconfig::goodType.pkg).visible());
  // Pressed while the mall is open on the eggs, so the return to {5, 1, 1} comes from opening it
  // again and not from a first show.
  press(*ZMainUi2View::getInstance().moduleMenu.btnMall);
  EXPECT_EQ(chosen(), (std::vector<int>{5, 1, 1}));

  // The home screen's item button opens the mall on the items tab.
  ZMainUi2Controller::getInstance().clkHomeBtn();
  press(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "btnItem2"));
  EXPECT_TRUE(shown(*mall().view()));
  EXPECT_EQ(chosen(), (std::vector<int>{1, 1, 5}));
  EXPECT_FALSE(busy());
  // Opening the mall three times and changing its tab asks the server for nothing; the requests of
  // the first build were already dropped by login().
  EXPECT_TRUE(sent().empty());
}

TEST_F(MallScreen, RowsShowTheirGoodAndItemsFollowTheOwnedCount) {
  // After the command and the result code each field is one row of good id and count, so good 17
  // has 0 and good 16 has 3. The message comes before login(), so the rows have to pick up counts
  // stored before they were built.
  ZsockBusiness::handleMsg("9000|0|17`0|16`3");
  login();
  ZMall2One& pkg = row(Zconfig::goodType.pkg, 30);
  EXPECT_EQ(rt::child<rt::TextField>(*pkg.view(), "goodName").text(), "精力丹礼包");
  EXPECT_EQ(rt::child<rt::TextField>(*pkg.view(), "goodPrice").text(), "100");
  EXPECT_EQ(rt::child<rt::TextField>(*pkg.view(), "txtBuy").text(), "购买");
  // Only items can be used from the mall. Packages and eggs hide the count box and the whole use
  // button instead of greying it.
  for (ZMall2One* r : {&pkg, &row(Zconfig::goodType.egg, 40)}) {
    EXPECT_FALSE(r->part("itemNumBox").visible());
    EXPECT_FALSE(r->part("groupUse").visible());
    EXPECT_FALSE(r->part("txtUse").visible());
  }

  // Gold for price type 1, silver for any other.
  const struct {
    // Good 50 has price type 3 and stands for the types that are neither gold nor silver; it still
    // gets the silver icon. Checking both icons with opposite values makes sure that a row never
    // shows both or neither.
    int goodType, goodId;
    bool cash;
  } icons[] = {{1, 30, true}, {3, 17, false}, {3, 50, false}};
  for (const auto& c : icons) {
    SCOPED_TRACE(c.goodId);
    EXPECT_EQ(row(c.goodType, c.goodId).part("cashIcon").visible(), c.cash);
    EXPECT_EQ(row(c.goodType, c.goodId).part("moneyIcon").visible(), !c.cash);
  }

  ZMall2One& potion = row(Zconfig::goodType.item, 16);
  ZMall2One& strength = row(Zconfig::goodType.item, 17);
  EXPECT_TRUE(potion.part("groupUse").visible());
  EXPECT_TRUE(potion.part("itemNumBox").visible());
  EXPECT_EQ(rt::child<rt::TextField>(*potion.view(), "curHave").text(), "现有：");
  EXPECT_EQ(rt::child<rt::TextField>(*potion.view(), "goodNum").text(), "3");
  EXPECT_TRUE(useEnabled(potion));
  EXPECT_FALSE(useEnabled(strength));
  // The grey look is a filter on the button's group, so a list that is not empty means greyed. It
  // has to change together with mouseEnabled, or the button would look usable while taking no tap.
  EXPECT_FALSE(strength.part("groupUse").filters().empty());

  // A push that raises the count enables the use at once; a use answer down to 0 greys it again.
  ZsockBusiness::handleMsg("9003|0|17`1");
  EXPECT_TRUE(useEnabled(strength));
  EXPECT_TRUE(strength.part("groupUse").filters().empty());
  EXPECT_EQ(rt::child<rt::TextField>(*strength.view(), "goodNum").text(), "1");
  // A use answer gives good and count as two separate fields, unlike the paired rows of 9000 and
  // 9003. The last field is the count that is left, here 0.
  ZsockBusiness::handleMsg("9002|0|17|0");
  EXPECT_FALSE(useEnabled(strength));
  // The answer named good 17 only, so good 16 keeps its 3.
  EXPECT_EQ(rt::child<rt::TextField>(*potion.view(), "goodNum").text(), "3");

  // Using sends the good; a greyed use button takes no tap.
  openMall();
  tap(mall().tabButton(Zconfig::goodType.item));
  // Good 16 has 3 left and good 17 has 0. Both use buttons are tapped, but only the first tap may
  // send a request, which leaves the single entry below.
  tap(potion.part("groupUse"));
  tap(strength.part("groupUse"));
  EXPECT_EQ(sent(), (std::vector<std::string>{"9002|16"}));
}

TEST_F(MallScreen, APurchaseIsSentOnceAndOnlyForTheRowWhoseDialogWasConfirmed) {
  openMall();
  tap(mall().tabButton(Zconfig::goodType.item));
  ZMall2One& silver = row(Zconfig::goodType.item, 17);
  ZMall2One& priceless = row(Zconfig::goodType.item, 50);
  ZMall2One& gold = row(Zconfig::goodType.item, 16);

  tap(silver.part("groupBuy"));
  EXPECT_TRUE(confirm().view().visible());
  // Price type 2 adds the silver unit to the price. Good and price are both highlighted, each in a
  // tag pair of its own.
  EXPECT_EQ(confirm().html(), "确认花费" + HIGHLIGHT + "2000银币</font>，购买一个" + HIGHLIGHT + "大体力丹</font>吗？");
  tap(confirm().btnCancel);
  EXPECT_FALSE(confirm().view().visible());

  tap(priceless.part("groupBuy"));
  // For a price type without a currency the number is still written, so a price of 0 gives 0
  // followed by the word for priceless.
  EXPECT_EQ(confirm().html(), "确认花费" + HIGHLIGHT + "0无价</font>，购买一个" + HIGHLIGHT + "传家宝</font>吗？");
  tap(confirm().btnClose);

  // A dialog that went away without an answer is not heard afterwards either.
  tap(silver.part("groupBuy"));
  // Hiding the dialog directly presses none of its buttons, so neither an answer nor a cancel
  // reaches the row that opened it.
  confirm().hide();
  tap(gold.part("groupBuy"));
  tap(confirm().btnOk);
  // Four dialogs were opened and only the last was confirmed. Had one of the first three kept
  // listening, the OK would also have sent 9001|17 or 9001|50.
  EXPECT_EQ(sent(), (std::vector<std::string>{"9001|16"}));
  EXPECT_FALSE(confirm().view().visible());

  // Nothing of the purchase is left on the dialog's buttons.
  confirm().show();
  tap(confirm().btnOk);
  EXPECT_TRUE(sent().empty());
}

TEST_F(MallScreen, ThePictureOpensTheGoodPopupWithItsBuyButtonAndArrivesInTheBox) {
  // The row asks for the table's name g30.png with s_ in front, and the picture has to be on offer
  // before openMall() builds the row that requests it.
  servePicture("good", "s_g30.png", 80, 80);
  openMall();
  ZMall2One& pkg = row(Zconfig::goodType.pkg, 30);
  // Fetches are completed by these calls, so the picture is looked for only after several rounds.
  for (int i = 0; i < 10; ++i) rt.fetcher.deliver();
  // The checks below read through this pointer, so a missing picture has to stop the test here.
  ASSERT_NE(pkg.picture(), nullptr);
  auto& box = rt::child<rt::Container>(*pkg.view(), "goodImg");
  // The two children are the artwork's own frame, which stays first, and the picture that arrived.
  EXPECT_EQ(box.numChildren(), 2);
  EXPECT_EQ(pkg.picture()->parent(), &box);
  // A picture of any size fills the artwork's frame at the box's origin.
  const rt::DisplayObject& frame = *box.children().front();
  EXPECT_EQ(pkg.picture()->x(), 0);
  EXPECT_EQ(pkg.picture()->width(), frame.width());
  EXPECT_EQ(pkg.picture()->height(), frame.height());
  // A row without a picture name asks for none and keeps only the artwork.
  EXPECT_EQ(rt::child<rt::Container>(*row(3, 50).view(), "goodImg").numChildren(), 1);

  // Drawing again leaves one picture in the box.
  pkg.draw();
  for (int i = 0; i < 10; ++i) rt.fetcher.deliver();
  EXPECT_EQ(box.numChildren(), 2);

  const int clicks = clickSounds();
  tap(box);
  ZgoodCardUiView& popup = ZgoodCardUiView::getInstance();
  EXPECT_TRUE(popup.view()->visible());
  EXPECT_TRUE(popup.part("buyBtn").visible());
  // Opening the popup from the picture is silent, unlike a tap on a menu button.
  EXPECT_EQ(clickSounds(), clicks);
  // Buying from the popup sends the purchase at once, with no confirm dialog in between as there
  // is for the row's own buy button.
  tap(popup.part("buyBtn"));
  EXPECT_EQ(sent(), (std::vector<std::string>{"9001|30"}));
}

TEST_F(MallScreen, EmptyOrUnknownGoodsLeaveTheScreenAsItWasAndNoBusyOverlay) {
  ZsockBusiness::handleMsg("9000|0|16`2");
  openMall();
  ZMall2One& potion = row(Zconfig::goodType.item, 16);
  // In order: a push without rows, an unknown good, a row with both parts empty, a row without a
  // count, a use answer for an unknown good and one without its fields. None of them names good
  // 16, so its count has to stay 2 after each.
  for (const char* message : {"9003|0", "9003|0|999`4", "9000|0|`", "9003|0|abc", "9002|0|999|3", "9002|0"}) {
    SCOPED_TRACE(message);
    ZsockBusiness::handleMsg(message);
    EXPECT_TRUE(shown(*mall().view()));
    EXPECT_EQ(ids(Zconfig::goodType.item), (std::vector<int>{16, 17, 50}));
    EXPECT_EQ(rt::child<rt::TextField>(*potion.view(), "goodNum").text(), "2");
    EXPECT_FALSE(busy());
  }
}

// Runs without the fixture because the fixture loads the goods. The suite needs a name of its own,
// since gtest does not allow TEST and TEST_F in one suite.
TEST(MallScreenTable, AnEmptyGoodTableGivesEmptyTabsAndAnEmptyRechargeList) {
  rt::test::TestRuntime rt;
  rt.stage.addChild(Zconfig::gameStage());
  // The fixture is not there to set up the display, so the game stage is attached and the real
  // stage named by hand before a screen is shown.
  Zconfig::realStage = &rt.stage;
  ZMall2View::getInstance().show();
  for (int t : {1, 2, 3}) EXPECT_TRUE(ZMall2View::getInstance().rows(t).empty());
  EXPECT_TRUE(ZMall2View::getInstance().view()->visible());
  EXPECT_FALSE(ZProcessing::getInstance().dotsRunning());
  ZMall2Pay::getInstance().show();
  EXPECT_TRUE(ZMall2Pay::getInstance().rows().empty());
  // The stage belongs to the local runtime and ends with this function, so the pointer is cleared
  // and the game stage detached first. The checks above are EXPECT, which do not return early, so
  // a failed one does not skip this.
  Zconfig::realStage = nullptr;
  Zconfig::gameStage()->removeFromParent();
}

TEST_F(MallScreen, TheRechargeListShowsEachOptionInAscendingIdOrderAndClosesToThePackages) {
  openMall();
  // Leaves the packages tab, so that finding it chosen after the list is closed shows a real
  // change.
  tap(mall().tabButton(Zconfig::goodType.item));
  tap(rt::child<rt::DisplayObject>(*mall().view(), "btnPayForMoney"));
  EXPECT_TRUE(shown(*pay().view()));
  EXPECT_FALSE(mall().view()->visible());
  ASSERT_EQ(pay().rows().size(), 2u);
  const std::vector<std::string> gold = {"1280", "60"};
  for (size_t i = 0; i < 2; ++i) {
    const auto& r = *pay().rows()[i];
    // Row 0 is order 1 with 60 gold for 6, row 1 is order 4 with 1280 gold for 128, although the
    // table lists them the other way round.
    EXPECT_EQ(r.order()->id, i == 0 ? 1u : 4u);
    EXPECT_EQ(rt::child<rt::TextField>(*r.view(), "cashTxt").text(), i == 0 ? "60" : "1280");
    EXPECT_EQ(rt::child<rt::TextField>(*r.view(), "rmbTxt").text(), i == 0 ? "6" : "128");
    EXPECT_DOUBLE_EQ(r.view()->y(), double(i) * r.view()->height());
    EXPECT_EQ(rt::child<rt::TextField>(*r.view(), "monetaryUnit").text(), "RMB");
    // The separate unit field exists only where the platform's currency needs one; here the row
    // must not hold it at all.
    EXPECT_EQ(rt::findByName(*r.view(), "unitName"), nullptr);
  }
  EXPECT_DOUBLE_EQ(pay().pane().y(), ZMall2Pay::SCROLL_Y);
  EXPECT_DOUBLE_EQ(pay().pane().paneHeight(), ZMall2Pay::SCROLL_HEIGHT);

  // Moved out twice to show that the offset is set and not added: x stays at one offset, and a
  // single moveIn() brings it back to 0.
  pay().moveOut();
  pay().moveOut();
  EXPECT_DOUBLE_EQ(pay().view()->x(), Zconfig::moveOutOffsetX);
  pay().moveIn();
  EXPECT_DOUBLE_EQ(pay().view()->x(), 0);

  tap(rt::child<rt::DisplayObject>(*pay().view(), "btnClose"));
  EXPECT_FALSE(pay().view()->visible());
  EXPECT_TRUE(shown(*mall().view()));
  EXPECT_EQ(mall().tabButton(Zconfig::goodType.pkg).currentFrame(), ZMall2View::TAB_FRAME_CHOSEN);
}

TEST_F(MallScreen, OnNdTheRowsReadTheNdCurrencyWithItsUnit) {
  // Set before login(), whose first show builds the recharge rows with their currency texts.
  Zconfig::platformId = ZconfigGame::platform.nd.id;
  login();
  const auto& r = *pay().rows().front();
  EXPECT_EQ(rt::child<rt::TextField>(*r.view(), "monetaryUnit").text(), "91豆");
  EXPECT_EQ(rt::child<rt::TextField>(*r.view(), "unitName").text(), "个");
}

TEST_F(MallScreen, ARechargeTapTakesThePaymentPathOfTheBuild) {
  const auto& p = ZconfigGame::platform;
  const std::string shop = "http://127.0.0.1:7080/shop";
  // Both objects live on the stack and the runtime gets a plain pointer to them, which is why it
  // is cleared at the end of the test.
  Sdk paying(true), standin(false);
  using Path = ZMall2PayOne::PayPath;
  // With uc the SDK's own payment comes first, then the web shop, and without a shop address there
  // is no path. An address that is not a web page counts as none. The platforms that expect
  // Path::None get a paying SDK and a shop all the same, so it is the platform that rules both
  // out. The official app orders only on iOS.
  const struct {
    const char* what;
    int platform, os;
    rt::PlatformSdk* sdk;
    std::string shopUrl;
    Path path;
  } cases[] = {
      {"uc with a platform SDK that pays", p.uc.id, 2, &paying, shop, Path::Order},
      {"uc on the desktop's stand-in SDK", p.uc.id, 2, &standin, shop, Path::WebShop},
      {"uc without an SDK", p.uc.id, 2, nullptr, shop, Path::WebShop},
      {"uc on the stand-in without a shop", p.uc.id, 2, &standin, "", Path::None},
      {"the desktop build", p.desktop.id, 2, &standin, shop, Path::WebShop},
      {"the desktop build without a shop", p.desktop.id, 2, &standin, "", Path::None},
      {"the desktop build with a shop that is no web page", p.desktop.id, 2, &standin, "file:///etc/passwd",
       Path::None},
      {"nd", p.nd.id, 2, &paying, shop, Path::None},
      {"xiaomi", p.xiaomi.id, 2, &paying, shop, Path::None},
      {"amazon", p.amazon.id, 2, &paying, shop, Path::None},
      {"the official app off iOS", p.official_app.id, 2, &paying, shop, Path::None},
      {"the official app on iOS", p.official_app.id, 1, &paying, shop, Path::OrderAndWait},
      {"qihu", p.qihu.id, 2, &paying, shop, Path::None},
      {"gamebase", p.gamebase.id, 2, &paying, shop, Path::None},
  };
  // The rows are built once, before the platform changes. The path therefore has to be worked out
  // at each tap from the current settings and must not be kept from the build.
  openMall();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Zconfig::platformId = c.platform;
    Zconfig::osId = c.os;
    Zconfig::webShopURL = c.shopUrl;
    rt.app.sdk = c.sdk;
    // Addresses, tip and overlay outlast a tap, so they are cleared to let each case see only its
    // own effect.
    rt.app.openedUrls.clear();
    ZTips::getInstance().setMsg("");
    ZProcessing::getInstance().hide();
    EXPECT_EQ(ZMall2PayOne::payPath(), c.path);

    tap(rt::child<rt::DisplayObject>(*mall().view(), "btnPayForMoney"));
    ASSERT_TRUE(shown(*pay().view()));
    // Row 1 is order 4 in the sorted list, which gives the request 1800|4.
    tap(pay().rows()[1]->part("btnBuy"));

    // Both order paths send the same request; they differ in what the screen does while the answer
    // is awaited.
    const bool orders = c.path == Path::Order || c.path == Path::OrderAndWait;
    EXPECT_EQ(sent(), orders ? std::vector<std::string>{"1800|4"} : std::vector<std::string>{});
    EXPECT_EQ(rt.app.openedUrls, c.path == Path::WebShop ? std::vector<std::string>{shop} : std::vector<std::string>{});
    // Each case has one visible effect: a request, an opened page or this tip. The other two must
    // stay empty.
    EXPECT_EQ(ZTips::getInstance().msg(), c.path == Path::None ? ZMall2PayOne::RECHARGE_NOT_AVAILABLE : "");
    // An order sent returns to the mall at once, but the app store's list waits under the busy overlay.
    EXPECT_EQ(shown(*pay().view()), c.path != Path::Order);
    EXPECT_EQ(shown(*mall().view()), c.path == Path::Order);
    EXPECT_EQ(busy(), c.path == Path::OrderAndWait);
    // Brings the mall back for the next case, since on all paths but Order the recharge list is
    // still open.
    press(*ZMainUi2View::getInstance().moduleMenu.btnMall);
  }
  rt.app.sdk = nullptr;
}

TEST_F(MallScreen, TheAppStoreOrdersBusyOverlayGoesAtTheAnswerAndAtItsError) {
  Zconfig::platformId = ZconfigGame::platform.official_app.id;
  Zconfig::osId = Zconfig::osList.ios91;
  openMall();
  // The first answer carries a created order, the second only an error code. Either one has to end
  // the wait, or the overlay would stay up.
  for (const char* answer : {"1800|0|1|ORD-9", "1800|-17000"}) {
    SCOPED_TRACE(answer);
    tap(rt::child<rt::DisplayObject>(*mall().view(), "btnPayForMoney"));
    tap(pay().rows()[0]->part("btnBuy"));
    EXPECT_TRUE(busy());
    EXPECT_EQ(sent(), (std::vector<std::string>{"1800|1"}));
    ZsockBusiness::handleMsg(answer);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(shown(*pay().view()));
  }
  // The tip is the one of the second answer, the error.
  EXPECT_EQ(ZTips::getInstance().msg(), "订单原型id错误");
}

TEST_F(MallScreen, TheMallEventsMoveTheMallWithItsFrontLayerAndTheRechargeList) {
  openMall();
  ZMainUi2View::getInstance().moveOut();
  EXPECT_DOUBLE_EQ(mall().view()->x(), Zconfig::moveOutOffsetX);
  // The front layer is a child of the game stage and not of the mall's view, so moving the view
  // would not take it along.
  EXPECT_DOUBLE_EQ(mall().frontUi()->x(), Zconfig::moveOutOffsetX);
  // The recharge list follows too, although the mall and not the list is the open screen.
  EXPECT_DOUBLE_EQ(pay().view()->x(), Zconfig::moveOutOffsetX);
  ZMainUi2View::getInstance().moveIn();
  EXPECT_DOUBLE_EQ(mall().view()->x(), 0);
  EXPECT_DOUBLE_EQ(mall().frontUi()->x(), 0);
  EXPECT_DOUBLE_EQ(pay().view()->x(), 0);
}

}  // namespace
