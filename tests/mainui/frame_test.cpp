// The main frame: construction, the screen list that hideAll, moveOut and moveIn walk, the info bar's bars and
// the notice marquee.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ZAlert/ZAlert.h"
#include "ZChat2/ZChat2Model.h"
#include "ZHome2/ZHome2View.h"
#include "ZJoinZorvik/ZJoinLogin.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMall2/ZMall2Controller.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZinitLoading.h"
#include "common/ZProgressBar.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"

namespace {

using Moves = ZMainUi2View::Moves;

// Fixture for the frame tests. It adds an ordered log of the mall's events and a stand-alone game
// background to the connected session of MainUiTest, whose requests() returns the codes written
// since it was last called and so empties the record each time.
class Frame : public MainUiTest {
 protected:
  // The tests go through the singleton every time. The first call in a test is the one that builds
  // the frame, so its place relative to requests() decides which requests are counted.
  ZMainUi2View& frame() { return ZMainUi2View::getInstance(); }

  /// Records the mall's events, dispatched on its controller, in order.
  void recordMallEvents() {
    // The order of this array has no effect on the log: each type gets its own listener, and
    // mallEvents grows in the order in which the controller dispatches.
    for (const char* type : {ZcustomEvent::SHOW, ZcustomEvent::HIDE, ZcustomEvent::MALL_HIDE_PAY,
                             ZcustomEvent::MOVE_OUT, ZcustomEvent::MOVE_IN}) {
      // The listener captures this and writes to mallEvents, so the connections are kept in the
      // fixture as well. _c is declared after mallEvents and is therefore destroyed before it.
      _c += ZMall2Controller::getInstance().on(type, [this, type](rt::Event&) { mallEvents.push_back(type); });
    }
  }

  /// A game background in place of the loaded picture.
  std::shared_ptr<rt::Bitmap> gameBackground() {
    // bg is a reference to the loader's own pointer, so the assignment replaces the picture the
    // frame finds there. A plain copy would leave the frame's gameBgBm entry without this bitmap,
    // and neither hideAll nor moveOut would reach it.
    auto& bg = ZinitLoading::getInstance().gameBgBm;
    bg = std::make_shared<rt::Bitmap>(rt::Picture::solid(640, 960, 0x223344));
    bg->name = "gameBgBm";
    Zconfig::gameStage()->addChild(bg);
    return bg;
  }

  // Grows for the whole test. Tests that expect an exact sequence clear it after their set-up
  // calls, since showing the frame can dispatch mall events too.
  std::vector<std::string> mallEvents;

 private:
  rt::Connections _c;
};

// Pins the table that hideAll, moveOut and moveIn walk. A new screen needs a row here at the same
// position, because names are compared index by index.
TEST_F(Frame, TheScreenListHoldsEveryScreenInItsOrderWithHowEachMoves) {
  const std::vector<std::pair<std::string, Moves>> expected = {
      {"gameBgBm", Moves::WithFrame},
      {"ZHome2View", Moves::Yes},
      {"ZQuest2View", Moves::Yes},
      {"ZReaveMaterial2View", Moves::Yes},
      {"ZReaveItem2View", Moves::Yes},
      {"ZMall2View", Moves::InOnly},
      {"ZMsg2View", Moves::Yes},
      {"ZSettings2View", Moves::Yes},
      {"ZCardList2View", Moves::Yes},
      {"ZUserInfo2View", Moves::Yes},
      {"ZFriend2View", Moves::Yes},
      {"ZChat2View", Moves::Yes},
      {"ZgateView", Moves::Yes},
      {"ZcardSelectNew2View", Moves::Yes},
      {"ZcardView2", Moves::Yes},
      {"ZfilterView", Moves::Yes},
      {"ZtrainView", Moves::Yes},
      {"ZtrainSelView", Moves::Yes},
      {"ZtrainSuccessView", Moves::Yes},
      {"ZItemMix", Moves::Yes},
      {"ZTroop2View", Moves::Yes},
      {"ZgoodCardUiView", Moves::Yes},
      {"ZMall2Pay", Moves::ByEvent},
      {"ZgateRewardView", Moves::Yes},
      {"ZTroopMatch2", Moves::Yes},
      {"ZTroop2SelectCard", Moves::Yes},
      {"ZBattlePreview2View", Moves::Yes},
      {"ZBattle2Result", Moves::Yes},
      {"ZAlert", Moves::Yes},
      {"ZAddFriend2View", Moves::Yes},
      {"ZItemUseAndBuy", Moves::Yes},
      {"ZuserUpLevelView", Moves::Yes},
      {"ZmsgResponseView", Moves::Yes},
      {"ZfriendComView", Moves::Yes},
      {"ZfriendTroopView", Moves::Yes},
      {"ZannouncementView", Moves::Yes},
      {"ZaltheticView", Moves::Yes},
      {"ZaltheticCountView", Moves::Yes},
      {"ZaltheticDialogView", Moves::Yes},
      {"ZloginRewardView", Moves::Yes},
      {"ZrankView", Moves::Yes},
      {"ZresSkillView", Moves::Yes},
      {"ZactivitySelView", Moves::Yes},
      {"ZJoinLogin", Moves::No},
      {"noticeBar", Moves::WithFrame},
      {"userInfo", Moves::WithFrame},
      {"ZActivityView", Moves::Yes},
      {"ZNickSet", Moves::No},
      {"ZloginHeroSelView", Moves::No},
  };
  const auto& list = ZMainUi2View::frameScreenList();
  // An ASSERT and not an EXPECT: the loop indexes expected with positions from list, so a longer
  // list would read past its end.
  ASSERT_EQ(list.size(), expected.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(list[i].name);
    EXPECT_EQ(list[i].name, expected[i].first);
    EXPECT_EQ(list[i].moves, expected[i].second);
    // Every entry can be hidden, including those that are not moved on their own, such as
    // ZJoinLogin with Moves::No.
    ASSERT_NE(list[i].hide, nullptr);
    // An entry is moved here exactly when its moves say so; the mall screen only on the way back.
    const Moves m = list[i].moves;
    // Worked through the kinds: Yes and ByEvent need both functions, InOnly (ZMall2View) has a
    // null moveOut but a moveIn, and WithFrame and No have neither. A walker must therefore test
    // each pointer before calling it.
    EXPECT_EQ(list[i].moveOut != nullptr, m == Moves::Yes || m == Moves::ByEvent);
    EXPECT_EQ(list[i].moveIn != nullptr, m == Moves::Yes || m == Moves::ByEvent || m == Moves::InOnly);
  }
}

TEST_F(Frame, ConstructionBuildsTheFrameBelowTheBackdropWithNoButtonLitAndAsksForTheEnergy) {
  auto& f = frame();
  // Code 2005 is the energy request. It is sent by the constructor alone, as nothing has been
  // shown yet.
  EXPECT_EQ(requests(), (std::vector<std::string>{"2005"}));
  EXPECT_FALSE(f.view()->visible());
  const auto& root = *Zconfig::gameStage();
  // A child with a higher index is drawn later, so the backdrop lies directly on top of the
  // frame's view with nothing between them.
  ASSERT_EQ(root.getChildIndex(f.mainUibg().get()), root.getChildIndex(f.view().get()) + 1);
  EXPECT_EQ(f.mainUibg()->height(), Zconfig::height);
  // A button is marked as lit through the alpha of its bg child: 0 is unlit, 1 is lit.
  for (const auto& b : f.moduleMenu.buttons()) EXPECT_EQ(rt::child<rt::DisplayObject>(*b, "bg").alpha(), 0) << b->name;

  // The bars stand in the info bar where the layout table puts them, under the level and the icons.
  const ZlocTable me = ZconfigLocation::ME();
  auto& info = f.userInfo();
  // Only the first element names std::pair. The braced elements after it cannot be deduced by
  // themselves and take their type from the first, so it has to stay spelled out if the list is
  // reordered.
  for (auto [bar, key] : {std::pair{&f.expBar(), "expBar"}, {&f.epBar(), "epBar"}, {&f.spBar(), "spBar"}}) {
    EXPECT_EQ(bar->parent(), &info) << key;
    EXPECT_EQ(bar->x(), me.entry(key).x) << key;
    EXPECT_EQ(bar->y(), me.entry(key).y) << key;
  }
  // Checks that a named child of the info bar has a higher index than the given bar, which means
  // it is drawn over it. Only the relative order counts, so other children may lie between the
  // two.
  auto above = [&](const char* top, const rt::DisplayObject& below) {
    EXPECT_GT(info.getChildIndex(&rt::child<rt::DisplayObject>(info, top)), info.getChildIndex(&below)) << top;
  };
  above("lvBg", f.expBar());
  above("lv", f.expBar());
  above("userInfoStrengthImg", f.epBar());
  above("userInfoEnerghImg", f.spBar());
  // The two bars have an order of their own as well: the strength bar is drawn over the energy
  // bar.
  EXPECT_GT(info.getChildIndex(&f.epBar()), info.getChildIndex(&f.spBar()));
}

TEST_F(Frame, TheFirstShowMakesTheScreensInListOrderAndALaterOneOnlyHidesThem) {
  frame();
  // Drains the 2005 sent by construction, so that the next check sees only what the first show
  // sends.
  requests();
  frame().show();
  // The item plunder screen asks for its two lists, then the mall screen for the owned goods.
  EXPECT_EQ(requests(), (std::vector<std::string>{"5000", "5007", "9000"}));
  EXPECT_TRUE(frame().view()->visible());
  EXPECT_TRUE(frame().mainUibg()->visible());
  // The screens exist by now, so neither a second show nor a hideAll may construct one again. A
  // screen built twice would repeat its opening requests and fail the empty check.
  frame().show();
  frame().hideAll();
  EXPECT_EQ(requests(), std::vector<std::string>{});
}

TEST_F(Frame, HideAllHidesEveryScreenAndTheBarsAndLeavesTheFrameAsItWas) {
  recordMallEvents();
  auto bg = gameBackground();
  // The frame is shown first because its show hides the screens. The home screen and the alert are
  // opened afterwards so that hideAll finds something visible to hide.
  frame().show();
  ZHome2View::getInstance().show();
  ZAlert::getInstance().show();
  ZJoinLogin::getInstance().show();
  // Drops what the set-up calls dispatched; the sequence checked below belongs to the one hideAll.
  mallEvents.clear();

  frame().hideAll();
  EXPECT_FALSE(bg->visible());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());
  EXPECT_FALSE(ZHome2View::getInstance().frontUi()->visible());
  EXPECT_FALSE(ZAlert::getInstance().view().visible());
  EXPECT_FALSE(frame().noticeBar().visible());
  EXPECT_FALSE(frame().noticeBarFg().visible());
  EXPECT_FALSE(frame().userInfo().visible());
  EXPECT_FALSE(frame().userInfoFg().visible());
  // The mall screen's event comes before the pay dialog's, the same order as their two entries in
  // the screen list.
  EXPECT_EQ(mallEvents, (std::vector<std::string>{ZcustomEvent::HIDE, ZcustomEvent::MALL_HIDE_PAY}));
  EXPECT_TRUE(frame().view()->visible());
  EXPECT_TRUE(frame().moduleMenu.view->visible());
  EXPECT_TRUE(frame().mainUibg()->visible());

  // hideGame goes further than hideAll: it also takes away the frame's view and the backdrop,
  // which hideAll has just left visible.
  frame().hideGame();
  EXPECT_FALSE(frame().view()->visible());
  EXPECT_FALSE(frame().mainUibg()->visible());
}

TEST_F(Frame, HideAllLeavesTheWorldChatOnlyWhenThePlayerIsInIt) {
  frame().show();
  requests();
  frame().hideAll();
  EXPECT_EQ(requests(), std::vector<std::string>{});

  auto& chat = ZChat2Model::getInstance();
  // The flag is set directly, without entering the chat through the server, so no request of that
  // kind gets into the record.
  chat.isInChat = true;
  // This variant skips the exit message and must also leave isInChat set. The 1401 sent by the
  // following hideAll depends on it.
  frame().hideAllNotSentExitChat();
  EXPECT_EQ(requests(), std::vector<std::string>{});
  frame().hideAll();
  // The first hideAll sends 1401 and clears the flag, so the second finds the player outside the
  // chat and sends nothing: two calls, one code.
  frame().hideAll();
  EXPECT_EQ(requests(), (std::vector<std::string>{"1401"}));
  EXPECT_FALSE(chat.isInChat);
}

TEST_F(Frame, MoveOutTwiceThenMoveInOncePutsEverythingBack) {
  recordMallEvents();
  auto bg = gameBackground();
  frame().show();
  ZHome2View::getInstance().show();
  ZAlert::getInstance().show();
  auto& f = frame();
  auto& home = ZHome2View::getInstance();
  // Covers the frame's own parts, the background that moves with it and two screens from the list.
  // Home appears twice because its view and its front layer are separate objects that must shift
  // together.
  std::vector<rt::DisplayObject*> parts = {&f.noticeBar(),
                                           &f.mainUiBorder(),
                                           f.moduleMenu.view.get(),
                                           f.mainUibg().get(),
                                           &f.userInfo(),
                                           &f.userInfoFg(),
                                           f.view().get(),
                                           bg.get(),
                                           home.view().get(),
                                           home.frontUi().get(),
                                           &ZAlert::getInstance().view()};
  // The parts need not start at the same x, so each is compared with its own start and not with a
  // common value.
  std::vector<double> start;
  for (auto* p : parts) start.push_back(p->x());

  // Nothing is out: moveIn changes nothing.
  f.moveIn();
  for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i]->x(), start[i]) << parts[i]->name;

  // Forgets the events of the moveIn above, which found nothing to bring back but may still have
  // dispatched.
  mallEvents.clear();
  f.moveOut();
  // The second call must not add up: each part stands at start + moveOutOffsetX, not at twice the
  // offset. Otherwise the single moveIn below would leave everything one offset away.
  f.moveOut();
  for (std::size_t i = 0; i < parts.size(); ++i)
    EXPECT_EQ(parts[i]->x(), start[i] + Zconfig::moveOutOffsetX) << parts[i]->name;
  f.moveIn();
  for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i]->x(), start[i]) << parts[i]->name;
  // The mall moves by its events (each move skips itself when already done).
  EXPECT_EQ(mallEvents,
            (std::vector<std::string>{ZcustomEvent::MOVE_OUT, ZcustomEvent::MOVE_OUT, ZcustomEvent::MOVE_IN}));
}

// Each case sets the account, lets the bar repaint and reads the share and the caption. The cases
// run in order on the same account, so later ones see values left by earlier ones.
TEST_F(Frame, TheBarsShowTheAccountsShareOfEachMaximum) {
  auto& me = ZmeModel::getInstance();
  auto& f = frame();
  struct Case {
    const char* what;
    // A reference, so the checks read the live bar after set() has run.
    ZProgressBar& bar;
    std::function<void()> set;
    double progress;
    const char* caption;
  };
  const std::vector<Case> cases = {
      {"energy half full", f.spBar(),
       [&] {
         // The maximum goes in before setSpVal, as that call paints the bar from it: 30 of 60
         // gives 0.5.
         me.energyMaxExp = 60;
         f.setSpVal(30);
       },
       0.5, "30/60"},
      {"strength over the maximum", f.epBar(),
       [&] {
         // 30 / 20 would be 1.5. The progress is capped at 1.0 while the caption still tells the
         // real numbers.
         me.physicalMaxExp = 20;
         f.setEpVal(30);
       },
       1.0, "30/20"},
      {"strength with no maximum yet", f.epBar(),
       [&] {
         // A zero maximum must give an empty bar and not a division by zero.
         me.physicalMaxExp = 0;
         f.setEpVal(5);
       },
       0.0, "5/0"},
      {"exp a quarter", f.expBar(),
       [&] {
         me.lvMaxExp = 1200;
         // Repaint::No stores the value only; repaintExp then draws it, 300 / 1200 = 0.25.
         me.setLvExp(300, ZmeModel::Repaint::No);
         f.repaintExp();
       },
       0.25, "300/1200"},
      {"exp with no maximum yet", f.expBar(),
       [&] {
         // Sets no exp of its own: the 300 in the caption is left from the case before, so this
         // case cannot be moved ahead of it.
         me.lvMaxExp = 0;
         f.repaintExp();
       },
       0.0, "300/0"},
  };
  for (const auto& c : cases) {
    c.set();
    EXPECT_DOUBLE_EQ(c.bar.progress(), c.progress) << c.what;
    EXPECT_EQ(c.bar.caption().text(), c.caption) << c.what;
    // The captions keep the bar's own text size.
    EXPECT_DOUBLE_EQ(c.bar.caption().format().size, 22) << c.what;
  }
}

TEST_F(Frame, TheInfoBarShowsTheAccountAgainWhenItIsShown) {
  auto& me = ZmeModel::getInstance();
  auto& f = frame();
  // The three setters run without a repaint, so the fields can only get these values from
  // showUserInfo. The negative money is shown as 0.
  me.setMoney(-5, ZmeModel::Repaint::No);
  me.setCash(150, ZmeModel::Repaint::No);
  me.setUserLevel(12, ZmeModel::Repaint::No);
  f.hideUserInfo();
  f.showUserInfo();
  EXPECT_TRUE(f.userInfo().visible());
  EXPECT_TRUE(f.userInfoFg().visible());
  EXPECT_EQ(rt::child<rt::TextField>(f.userInfo(), "money").text(), "0");
  EXPECT_EQ(rt::child<rt::TextField>(f.userInfo(), "cash").text(), "150");
  EXPECT_EQ(rt::child<rt::TextField>(f.userInfo(), "lv").text(), "12");
}

TEST_F(Frame, TheNoticeFieldIsEightPixelsWidePerCharacterOfItsHtml) {
  auto& text = frame().noticeText();
  const double clipWidth = text.scrollRect()->width;
  // 50 characters in all, the markup and the Chinese characters each counting one.
  const std::string html = "<font color='#FF9900'>公告</font>" + std::string(19, 'x');
  // size() counts bytes, and each of the two Chinese characters takes three in UTF-8, so two are
  // subtracted for each. That leaves 22 for the opening tag, 2, 7 for the closing tag and 19,
  // which is 50, and 50 * 8 = 400 pixels.
  ASSERT_EQ(html.size() - 2 * 2, 50u);
  frame().updateNotice({"0", html});
  EXPECT_EQ(text.htmlText(), html);
  EXPECT_EQ(text.boxWidth(), 400);
  EXPECT_EQ(text.scrollRect()->width, clipWidth) << "the clip keeps the artwork's size";

  // A notice without its data field is an empty one.
  frame().updateNotice({"0"});
  EXPECT_EQ(text.boxWidth(), 0);
}

TEST_F(Frame, TheMarqueeSlidesThreePixelsAFrameAndEntersAgainFromTheRight) {
  auto& text = frame().noticeText();
  // 50 characters make the field 400 pixels wide, the limit that the wrap below is measured
  // against.
  frame().updateNotice({"0", std::string(50, 'x')});
  // A copy, so it keeps the original clip size while the marquee changes the field's rectangle.
  const rt::Rect clip = *text.scrollRect();
  text.setScrollRect(rt::Rect{0, 0, clip.width, clip.height});
  rt.advance(1000);  // 30 frames
  EXPECT_EQ(text.scrollRect()->x, 90);

  // Past the field's width the clip starts again at minus its own width; at the width itself it does not.
  text.setScrollRect(rt::Rect{394, 0, clip.width, clip.height});
  // 394 goes to 397 and then 400, which equals the width and does not wrap yet. At 30 frames a
  // second, frames(2) advances 67 ms, just past the second frame.
  frames(2);
  EXPECT_EQ(text.scrollRect()->x, 400);
  frames(1);
  // The next step would be 403, past 400, so the clip jumps to minus its width. This frame only
  // resets, and the 3 pixels are added from the following one. At that offset the text begins at
  // the clip's right edge.
  EXPECT_EQ(text.scrollRect()->x, -clip.width);
  frames(1);
  EXPECT_EQ(text.scrollRect()->x, -clip.width + 3);
  EXPECT_EQ(*text.scrollRect(), (rt::Rect{-clip.width + 3, 0, clip.width, clip.height}));
}

}  // namespace
