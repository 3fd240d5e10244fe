// The pooled events: one object per kind or type, and a pooled press that runs what a finger's press runs.

#include "ZAlert/ZAlert.h"
#include "ZConfirm2/ZConfirm2View.h"
#include "ZEvent/ZEvent.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZcustomEvent2/ZcustomEventManager.h"
#include "runtime/artwork.h"
#include "toolkit_fixture.h"

// There are two separate pools, one in the manager and one behind ZcustomEvent::getCustomEvent.
// Each gives back the same object for the same type, but the two objects for "show" differ, so a
// change made to one is not seen through the other.
TEST(PooledEvents, EachPoolHoldsOneObjectPerType) {
  auto& manager = ZcustomEventManager::getInstance();
  ZcustomEvent& show = manager.getCostomEvent(ZcustomEvent::SHOW);
  // The constant and the literal lead to the same object, so the pool looks up by the text and not
  // by the address of the string.
  EXPECT_EQ(&manager.getCostomEvent("show"), &show);
  EXPECT_EQ(show.type, "show");
  EXPECT_EQ(show.info, "");
  EXPECT_FALSE(show.bubbles);

  ZcustomEvent& own = ZcustomEvent::getCustomEvent(ZcustomEvent::SHOW);
  EXPECT_NE(&own, &show);
  EXPECT_EQ(&ZcustomEvent::getCustomEvent("show"), &own);

  // Any text is pooled like the constants.
  ZcustomEvent& any = manager.getCostomEvent("任意 text");
  EXPECT_EQ(&manager.getCostomEvent("任意 text"), &any);
  EXPECT_EQ(any.type, "任意 text");
  EXPECT_NE(&manager.getCostomEvent(ZcustomEvent::HIDE), &show);

  auto& ev = ZEvent::getInstance();
  EXPECT_EQ(&ev.getEventChange(), &ev.getEventChange());
  EXPECT_EQ(ev.getEventChange().type, rt::ev::Change);
  EXPECT_EQ(ev.getMouseEventDown().type, rt::ev::MouseDown);
  EXPECT_EQ(ev.getMouseEventClick().type, rt::ev::Click);
  EXPECT_EQ(ev.getMouseEventUp().type, rt::ev::MouseUp);
  // An event built directly can carry info, while the pooled ones start with it empty.
  EXPECT_EQ(ZcustomEvent("x", "extra").info, "extra");
}

TEST(PooledEvents, ModelsDispatchTheSharedObjectsAgainAndAgain) {
  rt::EventDispatcher model;
  model.dispatchEvent(ZEvent::getInstance().getEventChange());  // no listener: nothing happens
  std::vector<std::string> heard;
  // The event is one shared object, so the stop set in this listener must be cleared before the
  // next dispatch. The second round of the loop would otherwise miss its "change".
  auto c1 = model.on(rt::ev::Change, [&](rt::Event& e) {
    heard.push_back(e.type);
    e.stopImmediatePropagation();  // stops this dispatch only
  });
  auto c2 = model.on(ZcustomEvent::MALL_GOOD_NUM_CHG, [&](rt::Event& e) {
    // Listeners receive the base type; the cast gets back to info. The colon is written only when
    // the cast succeeds, so "mall_good_num_chg:" proves the type although info is empty.
    auto* custom = dynamic_cast<ZcustomEvent*>(&e);
    heard.push_back(e.type + (custom ? ":" + custom->info : ""));
  });
  for (int i = 0; i < 2; ++i) {
    model.dispatchEvent(ZEvent::getInstance().getEventChange());
    model.dispatchEvent(ZcustomEvent::getCustomEvent(ZcustomEvent::MALL_GOOD_NUM_CHG));
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"change", "mall_good_num_chg:", "change", "mall_good_num_chg:"}));
}

// The press is heard in three places: on the game stage on the way down, on the button itself, and
// on the menu on the way up. A real press and two dispatches of the pooled event must leave the
// same log.
TEST_F(ToolkitTest, PooledPressRunsWhatAFingersPressRuns) {
  // A menu of drawn buttons, heard on the button and on the way down and up.
  auto menu = rt::buildArtwork(R"({"name": "menu", "children": [
    {"kind": "button", "name": "btnHome", "x": 0, "y": 800, "width": 100, "height": 80, "label": "首页"},
    {"kind": "button", "name": "btnTroop", "x": 100, "y": 800, "width": 100, "height": 80, "label": "阵容"}]})");
  Zconfig::gameStage()->addChild(menu);
  auto& btn = rt::child<rt::DisplayObject>(*menu, "btnTroop");
  std::vector<std::string> log;
  rt::Connections conns;
  conns += Zconfig::gameStage()->on(
      rt::ev::MouseDown, [&](rt::Event& e) { log.push_back("capture " + std::string(e.type)); }, rt::Phase::Capture);
  conns += btn.on(rt::ev::MouseDown, [&](rt::Event& e) {
    // The target is checked as well as the order, since the shared event must name the button it
    // was dispatched on.
    auto* t = dynamic_cast<rt::DisplayObject*>(e.target);
    log.push_back("button target=" + (t ? t->name : std::string("?")));
  });
  conns += menu->on(rt::ev::MouseDown, [&](rt::Event& e) {
    log.push_back("menu");
    e.stopPropagation();  // must not keep the next dispatch of the shared event from travelling
  });

  // btnTroop covers x from 100 to 200 and y from 800 to 880, so the press lands at (150, 840),
  // clear of btnHome.
  auto b = btn.getBounds(nullptr);
  rt.stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
  rt.stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
  // Takes the log and empties it in one step, so each run is recorded on its own.
  const auto byFinger = std::exchange(log, {});
  btn.dispatchEvent(ZEvent::getInstance().getMouseEventDown());
  const auto byCode = std::exchange(log, {});
  // This is the same event object that the menu has just stopped, and it has to travel the full
  // way again.
  btn.dispatchEvent(ZEvent::getInstance().getMouseEventDown());
  EXPECT_EQ(byFinger, (std::vector<std::string>{"capture mouseDown", "button target=btnTroop", "menu"}));
  EXPECT_EQ(byCode, byFinger);
  EXPECT_EQ(log, byFinger);
}

TEST_F(ToolkitTest, PooledPressAndClickRunTheToolkitsOwnHandlersWithTheClickSound) {
  enableClickSound();
  auto& alert = ZAlert::getInstance();
  alert.show();
  // The alert reacts to the press, so the mouse-down event closes it without a release or a click.
  rt::child<rt::DisplayObject>(alert.view(), "btnOk").dispatchEvent(ZEvent::getInstance().getMouseEventDown());
  EXPECT_FALSE(alert.view().visible());
  EXPECT_EQ(clickSounds(), 1);

  // The click of a confirm button selected by code closes the dialog as a tap does.
  auto& confirm = ZConfirm2View::getInstance();
  confirm.show();
  // The confirm buttons act on the click instead, so a pooled press would be the wrong event here.
  confirm.btnOk.dispatchEvent(ZEvent::getInstance().getMouseEventClick());
  EXPECT_FALSE(confirm.view().visible());
  // The alert's sound and this one: each path by code plays exactly one.
  EXPECT_EQ(clickSounds(), 2);
}
