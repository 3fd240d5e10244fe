// Listeners and the dispatch of events along the display path.

#include <gtest/gtest.h>

#include "runtime/display.h"
#include "runtime/events.h"
#include "support/test_runtime.h"

namespace {

using rt::Event;
using rt::EventPhase;
using rt::Phase;

// stage > outer > inner > leaf, each leaf a filled shape so that a press at (10, 10) lands on leaf.
struct Tree {
  // The member has the same name as the namespace. Name lookup before :: skips variables, so
  // rt::Container and the rest still find the namespace.
  rt::test::TestRuntime rt;
  std::shared_ptr<rt::Container> outer = rt::makeContainer("outer");
  std::shared_ptr<rt::Container> inner = rt::makeContainer("inner");
  std::shared_ptr<rt::Shape> leaf = std::make_shared<rt::Shape>();
  std::vector<std::string> log;
  // Members are destroyed in reverse order, so these tokens go first. The listeners are removed
  // while the log and the objects they refer to still exist.
  rt::Connections conns;

  Tree() {
    leaf->name = "leaf";
    leaf->graphics().beginFill(0xFF0000);
    leaf->graphics().drawRect(0, 0, 50, 50);
    rt.stage.addChild(outer);
    outer->addChild(inner);
    inner->addChild(leaf);
  }
  // The handler keeps a reference to the object, so the object has to outlive any dispatch that
  // reaches it. The log holds the name and phase but not the event type.
  void listen(rt::DisplayObject& o, const std::string& type, Phase ph = Phase::TargetAndBubble) {
    conns += o.on(
        type,
        [this, &o](Event& e) {
          const char* phase = e.phase == EventPhase::Capture  ? "capture"
                              : e.phase == EventPhase::Target ? "target"
                                                              : "bubble";
          log.push_back(o.name + ":" + phase);
        },
        ph);
  }
};

TEST(Events, PhasesRunCaptureTargetBubbleInPathOrder) {
  Tree t;
  // Eight listeners are registered but seven calls are expected. At the target only the ordinary
  // listener runs; the leaf's capture listener stays silent, because capture covers the ancestors
  // alone.
  for (rt::DisplayObject* o : {(rt::DisplayObject*)&t.rt.stage, (rt::DisplayObject*)t.outer.get(),
                               (rt::DisplayObject*)t.inner.get(), (rt::DisplayObject*)t.leaf.get()}) {
    t.listen(*o, rt::ev::MouseDown, Phase::Capture);
    t.listen(*o, rt::ev::MouseDown);
  }
  t.rt.stage.pointerDown(10, 10);
  std::vector<std::string> want = {"stage:capture", "outer:capture", "inner:capture", "leaf:target",
                                   "inner:bubble",  "outer:bubble",  "stage:bubble"};
  EXPECT_EQ(t.log, want);
}

TEST(Events, NonBubblingEventStopsAtTheTarget) {
  Tree t;
  t.listen(*t.outer, "custom", Phase::Capture);
  t.listen(*t.outer, "custom");
  t.listen(*t.leaf, "custom");
  // The false turns bubbling off. The capture pass through the ancestors still happens, so outer
  // is called once on the way down and not again on the way up.
  Event e("custom", false);
  t.leaf->dispatchEvent(e);
  EXPECT_EQ(t.log, (std::vector<std::string>{"outer:capture", "leaf:target"}));
}

TEST(Events, StopPropagationFinishesTheCurrentObjectOnly) {
  struct Case {
    bool immediate;
    std::vector<std::string> want;
  };
  // The press lands on the leaf and its click bubbles to inner. The plain stop lets inner's second
  // listener run but keeps the event from outer; the immediate one also cuts off the second
  // listener.
  for (const auto& c : {Case{false, {"inner:1", "inner:2"}}, Case{true, {"inner:1"}}}) {
    Tree t;
    t.conns += t.inner->on(rt::ev::Click, [&](Event& e) {
      t.log.push_back("inner:1");
      c.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
    });
    t.conns += t.inner->on(rt::ev::Click, [&](Event&) { t.log.push_back("inner:2"); });
    t.conns += t.outer->on(rt::ev::Click, [&](Event&) { t.log.push_back("outer"); });
    t.rt.stage.pointerDown(10, 10);
    t.rt.stage.pointerUp(10, 10);
    EXPECT_EQ(t.log, c.want) << "immediate " << c.immediate;
  }
}

TEST(Events, ListenersChangedDuringDispatchAreSafe) {
  rt::EventDispatcher d;
  std::vector<std::string> log;
  // Both tokens are declared ahead of the first listener because its handler captures them by
  // reference. The second one is still empty at that point and is filled before the first
  // dispatch.
  rt::Connection second, added;
  auto first = d.on("x", [&](Event&) {
    log.push_back("first");
    second.disconnect();                                         // removed before its turn: not called
    added = d.on("x", [&](Event&) { log.push_back("added"); });  // added now: from the next dispatch
  });
  second = d.on("x", [&](Event&) { log.push_back("second"); });
  auto third = d.on("x", [&](Event&) { log.push_back("third"); });
  d.dispatch("x");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  // The first listener has to go before the next dispatch, or it would register another "added".
  // What remains runs in order of registration, so "third" comes before "added".
  first.disconnect();
  log.clear();
  d.dispatch("x");
  EXPECT_EQ(log, (std::vector<std::string>{"third", "added"}));
}

TEST(Events, AListenerMayRemoveItselfAndDestroyItsDispatcher) {
  auto d = std::make_unique<rt::EventDispatcher>();
  int later = 0;
  // Declared on its own line so that the handler can refer to the token before on() has returned
  // it.
  rt::Connection self;
  self = d->on("x", [&](Event&) {
    // The handler still uses its captured d after removing itself, so the callable has to stay
    // alive until it returns, even though its registration is gone. The dispatch must then end
    // without calling the remaining listener.
    self.disconnect();
    d.reset();
  });
  auto after = d->on("x", [&](Event&) { ++later; });
  d->dispatch("x");
  EXPECT_EQ(later, 0);
  EXPECT_FALSE(after.connected());
  after.disconnect();  // harmless once the dispatcher is gone
}

TEST(Events, TokensRemoveTheirListener) {
  rt::EventDispatcher d;
  int n = 0;
  {
    // The set removes its listeners when the scope ends, so only the first of the two dispatches
    // is counted.
    rt::Connections set;
    set += d.on("x", [&](Event&) { ++n; });
    EXPECT_TRUE(d.hasListener("x"));
    d.dispatch("x");
  }
  EXPECT_FALSE(d.hasListener("x"));
  d.dispatch("x");
  EXPECT_EQ(n, 1);
}

TEST(Events, PressByCodeReachesTheHandlerOfARealPress) {
  // A button as artwork makes it: a shape with a label, taps on the label land on the button.
  rt::test::TestRuntime r;
  auto menu = rt::makeContainer("menu");
  auto button = std::make_shared<rt::Shape>();
  button->graphics().beginFill(0x333333);
  button->graphics().drawRect(0, 0, 100, 40);
  auto label = std::make_shared<rt::TextField>();
  label->setText("任务");
  button->addChild(label);
  // Without this the label would be the target of the tap, and the first recorded entry would not
  // be the button.
  button->mouseChildren = false;
  menu->addChild(button);
  r.stage.addChild(menu);
  std::vector<rt::EventDispatcher*> targets;
  auto c1 = button->on(rt::ev::MouseDown, [&](Event& e) { targets.push_back(e.target); });
  // This handler records currentTarget, which is the menu while the event bubbles, whereas the
  // target stays the button. One press therefore adds button, then menu.
  auto c2 = menu->on(rt::ev::MouseDown, [&](Event& e) { targets.push_back(e.currentTarget); });

  r.stage.pointerDown(5, 5);  // over the label
  r.stage.pointerUp(5, 5);
  Event shared(rt::ev::MouseDown);  // a pooled event made without bubbling still travels the path
  shared.stopPropagation();         // and state left from an earlier dispatch does not stop it
  button->dispatchEvent(shared);
  // An assertion that ends the test here keeps the lines below from indexing past a list that is
  // too short.
  ASSERT_EQ(targets.size(), 4u);
  EXPECT_EQ(targets[0], button.get());
  EXPECT_EQ(targets[1], menu.get());
  EXPECT_EQ(targets[2], button.get());
  EXPECT_EQ(targets[3], menu.get());
}

TEST(Events, ClickNeedsTheReleaseOverThePressedObject) {
  struct Case {
    double upX;
    int clicks;
  };
  // The leaf is 50 wide, so a release at x 300 is off it. The press was received but no click
  // follows.
  for (auto c : {Case{10, 1}, Case{300, 0}}) {
    Tree t;
    int clicks = 0;
    auto conn = t.leaf->on(rt::ev::Click, [&](Event&) { ++clicks; });
    t.rt.stage.pointerDown(10, 10);
    t.rt.stage.pointerUp(c.upX, 10);
    EXPECT_EQ(clicks, c.clicks) << "up at " << c.upX;
  }
}

TEST(Events, EnterFrameListenersRunEveryFrame) {
  rt::test::TestRuntime r;
  // The container is never added to the stage, so EnterFrame reaches listeners on objects outside
  // the tree too.
  auto o = rt::makeContainer();
  int frames = 0;
  auto c = o->on(rt::ev::EnterFrame, [&](Event&) { ++frames; });
  // One second gives 30 frames, so the expected count depends on the runtime's frame rate.
  r.advance(1000);
  EXPECT_EQ(frames, 30);
  c.disconnect();
  r.advance(1000);
  EXPECT_EQ(frames, 30);
}

TEST(Events, TreeChangesAnnounceThemselves) {
  Tree t;
  // These two are destroyed before the tree, whose tokens then outlive their dispatchers. Tokens
  // allow this, as the disconnect after d.reset() above shows.
  auto extra = rt::makeContainer("extra");
  auto child = rt::makeContainer("child");
  extra->addChild(child);
  for (const char* type : {rt::ev::Added, rt::ev::Removed}) t.listen(*t.outer, type);
  // The child is never added or removed itself. It hears the stage events because its parent
  // enters and leaves the stage with it inside.
  t.listen(*child, rt::ev::AddedToStage);
  t.listen(*child, rt::ev::RemovedFromStage);
  t.inner->addChild(extra);
  t.inner->removeChild(extra.get());
  // On both changes the bubbling Added or Removed reaches outer before the child hears that it has
  // joined or left the stage.
  std::vector<std::string> want = {"outer:bubble", "child:target", "outer:bubble", "child:target"};
  EXPECT_EQ(t.log, want);
}

}  // namespace
