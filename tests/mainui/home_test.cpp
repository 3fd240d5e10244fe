// The home screen: its show and stacking, the troop summary setters, the message and item buttons, the city
// war notice, the moves, and the activity ring and peace-shield time by game type.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZAlert/ZAlert.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMall2/ZMall2Controller.h"
#include "ZMsg2/ZMsg2Model.h"
#include "ZReaveMaterial2/ZItemSelect.h"
#include "ZTroop2/ZTroop2Model.h"
#include "ZTroop2/ZTroop2SelectCard.h"
#include "ZTroop2/ZTroop2View.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZinitLoading.h"
#include "common/ZProcessing.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"

namespace {

// Fixture for the home tests. The home screen is built by the first home() call, so a test that
// needs a certain game type or session state has to set it before using any of these helpers.
class Home : public MainUiTest {
 protected:
  ZHome2View& home() { return ZHome2View::getInstance(); }
  rt::TextField& field(const char* name) { return rt::child<rt::TextField>(*home().view(), name); }
  rt::DisplayObject& button(const char* name) { return rt::child<rt::DisplayObject>(*home().view(), name); }
  // Angles that differ by a full turn become equal: -90 gives 270, and 360 gives 0. Rounding comes
  // first, so that 359.9999 also ends as 0.
  static double rotation(const rt::DisplayObject& o) {
    // Normalised into [0, 360) and rounded, for comparing turns.
    return std::fmod(std::round(o.rotation()) + 360, 360);
  }
};

// Checks how the text is split at the backtick and turned around for display, and that missing or
// unreadable numbers become 0.
TEST_F(Home, SetTroopHeroNumWritesSeatsInUseOverTheMaximumEverywhere) {
  struct Case {
    const char* text;
    const char* shown;
  };
  for (const Case& c : std::vector<Case>{
           {"5`3", "3/5"},  // the maximum comes first
           {"5", "0/5"},    // no count: 0
           {"x`2", "2/0"},  // not a number: 0
           {"", "0/0"},
       }) {
    // One call on the home screen has to update three fields on three screens, which is why the
    // same text is expected in each of them.
    home().setTroopHeroNum(c.text);
    EXPECT_EQ(field("heroNum").text(), c.shown) << c.text;
    EXPECT_EQ(ZTroop2View::getInstance().troopHeroNum->text(), c.shown) << c.text;
    EXPECT_EQ(ZTroop2SelectCard::getInstance().troopNum->text(), c.shown) << c.text;
  }
  // Unlike the hero count, these two strings are shown exactly as they were passed in.
  home().setAp("120~300");
  home().setDp("80~150");
  EXPECT_EQ(field("apTxt").text(), "120~300");
  EXPECT_EQ(field("dpTxt").text(), "80~150");
}

TEST_F(Home, ShowTwiceLeavesTheSameStackingWithTheSeatStripAtHome) {
  auto& bg = ZinitLoading::getInstance().gameBgBm;
  bg = std::make_shared<rt::Bitmap>(rt::Picture::solid(640, 960, 0x223344));
  Zconfig::gameStage()->addChild(bg);
  ZMainUi2View::getInstance().show();
  // Starts from another module, so the check for home below proves that show() itself switched it.
  ZMainUi2Model::getInstance().currModule = Zconfig::moduleList.troop;
  const auto& frame = ZMainUi2View::getInstance();
  // The second round finds the layers already stacked and the strip already placed. It fails if
  // show() depends on their earlier order or adds to a position instead of setting it.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Starts the waiting dots in each round, so that the check below can tell that show() stops
    // them.
    ZProcessing::getInstance().show();
    home().show();
    const auto& kids = Zconfig::gameStage()->children();
    // Guards the subtractions below: with fewer than four children the unsigned size would wrap
    // around and index far outside the list.
    ASSERT_GE(kids.size(), 4u);
    const std::vector<rt::DisplayObject*> top = {kids[kids.size() - 4].get(), kids[kids.size() - 3].get(),
                                                 kids[kids.size() - 2].get(), kids.back().get()};
    // From back to front: the background, the home screen, the frame, and home's front layer above
    // the frame. Home needs two separate layers because the frame lies between them.
    EXPECT_EQ(top, (std::vector<rt::DisplayObject*>{bg.get(), home().view().get(), frame.view().get(),
                                                    home().frontUi().get()}));
    EXPECT_TRUE(bg->visible());
    EXPECT_TRUE(home().view()->visible());
    EXPECT_TRUE(home().frontUi()->visible());
    EXPECT_TRUE(frame.noticeBar().visible());
    EXPECT_TRUE(frame.userInfo().visible());
    EXPECT_EQ(ZMainUi2Model::getInstance().currModule, Zconfig::moduleList.home);
    EXPECT_TRUE(ZTroop2Model::getInstance().getIsNeedShow());
    EXPECT_FALSE(ZProcessing::getInstance().dotsRunning());
    // The strip is owned by the troop screen, yet show() must make it a child of the home view and
    // place it by home's layout table.
    const auto& strip = *ZTroop2View::getInstance().itemSelect->view();
    EXPECT_EQ(strip.parent(), home().view().get());
    EXPECT_EQ(strip.x(), ZconfigLocation::HOME().entry("heroSelect").x);
    EXPECT_EQ(strip.y(), ZconfigLocation::HOME().entry("heroSelect").y);
  }
  home().hide();
  EXPECT_FALSE(home().view()->visible());
  EXPECT_FALSE(home().frontUi()->visible());
}

TEST_F(Home, TheMessageButtonMarksUnreadMessagesSeenOnceOnAWholeClick) {
  enableClickSound();
  ZMainUi2View::getInstance().show();
  home().show();
  auto& msg = ZMsg2Model::getInstance();
  msg.setNewMsgNum(2);
  // The badge is filled in by hand, so that there is a visible text and background for the click
  // to clear.
  home().newMsgNum->setText("2");
  home().newMsgNumBg->setVisible(true);
  requests();
  const int sounds = clickSounds();

  // A press alone opens nothing: the button waits for the click.
  auto& btn = button("btnMsg");
  // press() dispatches only the pointer-down event, whereas tap() stands for the whole click.
  press(btn);
  EXPECT_EQ(msg.getNewMsgNum(), 2);
  tap(btn);
  EXPECT_EQ(msg.getNewMsgNum(), 0);
  EXPECT_EQ(home().newMsgNum->text(), "");
  EXPECT_FALSE(home().newMsgNumBg->visible());
  // The list covers the press and the tap together, so exactly one 1206 proves that the press sent
  // nothing.
  EXPECT_EQ(requests(), (std::vector<std::string>{"1206"}));
  EXPECT_GT(clickSounds(), sounds);

  // With nothing unread, nothing is sent.
  tap(btn);
  // The count is 0 after the first click, and that is what holds back a second 1206.
  EXPECT_EQ(requests(), std::vector<std::string>{});
}

TEST_F(Home, TheItemButtonOpensTheMallWithItsButtonLit) {
  int shows = 0;
  // Declared after shows, which the listener captures by reference, so the connections are
  // destroyed before the counter.
  rt::Connections c;
  c += ZMall2Controller::getInstance().on(ZcustomEvent::SHOW, [&](rt::Event&) { ++shows; });
  ZMainUi2View::getInstance().show();
  home().show();
  tap(button("btnItem2"));
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(ZMainUi2Model::getInstance().currModule, Zconfig::moduleList.mall);
  const auto& menu = ZMainUi2View::getInstance().moduleMenu;
  // The highlight has to move as well: the mall's bg becomes opaque and home's stays at 0.
  EXPECT_EQ(rt::child<rt::DisplayObject>(*menu.btnMall, "bg").alpha(), 1);
  EXPECT_EQ(rt::child<rt::DisplayObject>(*menu.btnHome, "bg").alpha(), 0);
}

TEST_F(Home, TheCityWarIsOnlyAnnounced) {
  enableClickSound();
  ZMainUi2View::getInstance().show();
  home().show();
  requests();
  const int sounds = clickSounds();
  tap(button("btnCityWar"));
  EXPECT_EQ(clickSounds(), sounds + 1);
  EXPECT_TRUE(ZAlert::getInstance().view().visible());
  EXPECT_EQ(ZAlert::getInstance().content(), "城池战即将开启，程序猿也是人呐！赶进度伤不起啊！");
  EXPECT_EQ(requests(), std::vector<std::string>{});
}

TEST_F(Home, MoveOutAndMoveInShiftTheScreenAndItsFrontLayerOnce) {
  // A start other than 0 tells a real return to the old place from a plain reset to 0.
  home().view()->setX(12);
  // Without a moveOut before it, moveIn must not subtract the offset; x stays 12.
  home().moveIn();
  EXPECT_EQ(home().view()->x(), 12);
  home().moveOut();
  home().moveOut();
  EXPECT_EQ(home().view()->x(), 12 + Zconfig::moveOutOffsetX);
  // The front layer starts at 0 and not at 12, so it carries its own position and shifts by the
  // same offset.
  EXPECT_EQ(home().frontUi()->x(), Zconfig::moveOutOffsetX);
  home().moveIn();
  home().moveIn();
  EXPECT_EQ(home().view()->x(), 12);
  EXPECT_EQ(home().frontUi()->x(), 0);
}

TEST_F(Home, InGameTypeTwoTheRingTurnsOnceEveryFourSecondsAndTheShieldTimeIsHidden) {
  // Stops the test if the fixture's default game type changes, since all the angles below hold for
  // this type only.
  ASSERT_EQ(Zconfig::gameType, Zconfig::gameList.zandor);
  auto& ring = rt::child<rt::DisplayObject>(*home().view(), "activityBg");
  EXPECT_FALSE(home().noWarCd->visible());
  EXPECT_FALSE(home().newMsgNumBg->visible());
  EXPECT_EQ(home().activityTurn(), 0);
  rt.advance(1000);
  // A turn takes 4000 ms, so 1000 ms make 360 / 4 = 90 degrees, and 2000 ms more make 270.
  EXPECT_EQ(rotation(ring), 90);
  rt.advance(2000);
  EXPECT_EQ(rotation(ring), 270);
  rt.advance(1000);
  EXPECT_EQ(rotation(ring), 0);
  // The next turn follows at once, at the same speed.
  rt.advance(1000);
  EXPECT_EQ(rotation(ring), 90);
  // 40000 ms are exactly ten turns, so the ring must be back at 90. A small pause or drift at each
  // restart would add up and show here.
  rt.advance(40000);
  EXPECT_EQ(rotation(ring), 90);
  EXPECT_EQ(home().activityTurn(), 0);
}

TEST_F(Home, InGameTypeOneTheRingStandsStillAndTheShieldTimeShows) {
  // Has to come before the first home() call, because the screen chooses between ring and shield
  // time while it is being built.
  Zconfig::gameType = Zconfig::gameList.zbrisel;
  auto& ring = rt::child<rt::DisplayObject>(*home().view(), "activityBg");
  // Put back at once, so the type set above does not stay behind for other tests. The checks after
  // it also show that the built screen keeps its choice.
  Zconfig::gameType = Zconfig::gameList.zandor;
  EXPECT_TRUE(home().noWarCd->visible());
  rt.advance(2000);
  // In the other game type the ring would stand at 180 after these 2000 ms.
  EXPECT_EQ(ring.rotation(), 0);
}

}  // namespace
