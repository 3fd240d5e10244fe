// The stage's revision: every change of what is drawn moves it, so the window paints only on change and
// never shows a stale stage; a still stage is not painted again.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "runtime/clock.h"
#include "runtime/display_p.h"
#include "runtime/render.h"
#include "runtime/tween.h"
#include "support/test_runtime.h"

namespace {

// The shape is drawn from its own origin and placed by setPos, so a position change in the cases
// below leaves the drawing untouched.
std::shared_ptr<rt::Shape> box(rt::Color c, double w, double h, double x = 0, double y = 0) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(c);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setPos(x, y);
  return s;
}

// A black and a white pixel side by side, so that smoothing shows when it is stretched.
rt::Picture twoPixels() {
  auto d = std::make_shared<rt::Picture::Data>();
  d->image = QImage(2, 1, QImage::Format_ARGB32_Premultiplied);
  // The format stores premultiplied colour. Both pixels are fully opaque, so the stored values
  // equal the plain ones.
  d->image.setPixel(0, 0, 0xFF000000);
  d->image.setPixel(1, 0, 0xFFFFFFFF);
  return rt::Picture(std::move(d));
}

// One of each kind of node, all drawn inside the top-left 160 x 160 of the stage.
struct Scene {
  rt::test::TestRuntime r;
  std::shared_ptr<rt::Container> layer = rt::makeContainer("layer");
  std::shared_ptr<rt::Shape> a = box(0xFF0000, 30, 30, 10, 10);
  // Overlaps the first box between 20 and 40 on both axes, so a change in their stacking order
  // shows.
  std::shared_ptr<rt::Shape> b = box(0x00FF00, 30, 30, 20, 20);
  std::shared_ptr<rt::Bitmap> pic = std::make_shared<rt::Bitmap>(twoPixels());
  std::shared_ptr<rt::TextField> text = std::make_shared<rt::TextField>();
  std::shared_ptr<rt::TextField> input = std::make_shared<rt::TextField>();
  std::shared_ptr<rt::Clip> clip = std::make_shared<rt::Clip>();
  std::shared_ptr<rt::Container> filtered = rt::makeContainer("filtered");
  std::shared_ptr<rt::Shape> filteredChild = box(0xFF0000, 20, 20);
  std::shared_ptr<rt::Shape> masked = box(0xFFFF00, 40, 40, 70, 100);
  // The mask stands outside the tree: a holder with a shape in it, placed in the masked object's parent.
  std::shared_ptr<rt::Container> maskHolder = rt::makeContainer("maskHolder");
  std::shared_ptr<rt::Shape> maskShape = box(0xFFFFFF, 20, 40, 70, 100);
  std::shared_ptr<rt::Container> scrolled = rt::makeContainer("scrolled");
  // Never added to the tree; a later case changes it to show that the stage does not react.
  std::shared_ptr<rt::Shape> offStage = box(0x0000FF, 30, 30);

  Scene() {
    r.stage.addChild(layer);
    // The opaque background covers the whole painted area and is child 0 of the layer, with a at
    // index 1 and b at index 2.
    layer->addChild(box(0x404040, 160, 160));
    layer->addChild(a);
    layer->addChild(b);
    pic->setPos(60, 10);
    // The 2 by 1 picture is stretched to 40 by 20, so smoothing turns the hard edge between black
    // and white into a gradient.
    pic->setScaleX(20);
    pic->setScaleY(20);
    layer->addChild(pic);
    text->setPos(10, 60);
    text->setSize(60, 30);
    text->setText("甲乙");
    layer->addChild(text);
    input->setTextKind(rt::TextKind::Input);
    input->setPos(80, 60);
    input->setSize(60, 30);
    input->setText("abc");
    layer->addChild(input);
    clip->addFrame(box(0xFF0000, 20, 20));
    // The two frames differ only in colour, so switching from one to the other is visible without
    // any move.
    clip->addFrame(box(0x0000FF, 20, 20));
    clip->setPos(10, 100);
    layer->addChild(clip);
    filtered->addChild(filteredChild);
    filtered->setPos(40, 100);
    filtered->setFilters({rt::ColorMatrixFilter::grey()});
    layer->addChild(filtered);
    layer->addChild(masked);
    maskHolder->addChild(maskShape);
    // The holder stays at the origin, so its shape covers x 70 to 90 and the left half of the
    // masked box shows.
    masked->setMask(maskHolder);
    scrolled->addChild(box(0xFF0000, 20, 20));
    scrolled->addChild(box(0x0000FF, 20, 20, 20, 0));
    scrolled->setPos(120, 100);
    // The window shows the red square only; the blue one beside it comes into view when the window
    // moves 20 to the right.
    scrolled->setScrollRect(rt::Rect{0, 0, 20, 20});
    layer->addChild(scrolled);
  }
};

// The pointer from image() carries no type, so the cast has to name the right one. The result is a
// copy: QImage shares its pixels until one side writes, so the copy keeps the earlier paint when
// the renderer draws again.
QImage imageOf(const rt::Renderer& renderer) { return *static_cast<const QImage*>(renderer.image()); }

// A new renderer holds nothing from earlier paints, so its picture is the reference for how the
// stage should look now.
QImage freshRender(const rt::Stage& stage) {
  rt::Renderer fresh(160, 160);
  fresh.render(stage);
  return imageOf(fresh);
}

struct Case {
  const char* what;
  std::function<void(Scene&)> change;
};

// The test below runs each entry on a new Scene, so entries cannot affect one another. An entry
// has to alter at least one pixel of the 160 by 160 area, or the test fails it as proving nothing.
// Indices refer to the layer: "children reordered" moves b to 1, just above the background and
// below a.
const Case kChanges[] = {
    {"a child added", [](Scene& s) { s.layer->addChild(box(0x00FFFF, 10, 10, 140, 140)); }},
    {"a child removed", [](Scene& s) { s.layer->removeChild(s.a.get()); }},
    {"a child moved to the top by adding it again", [](Scene& s) { s.layer->addChild(s.a); }},
    {"children reordered", [](Scene& s) { s.layer->setChildIndex(s.b.get(), 1); }},
    {"a child put in another container", [](Scene& s) { s.filtered->addChild(s.a); }},
    {"x", [](Scene& s) { s.a->setX(12); }},
    {"y", [](Scene& s) { s.a->setY(12); }},
    {"position", [](Scene& s) { s.a->setPos(0, 0); }},
    {"scale", [](Scene& s) { s.a->setScale(0.5); }},
    {"rotation", [](Scene& s) { s.b->setRotation(30); }},
    {"alpha", [](Scene& s) { s.b->setAlpha(0.5); }},
    {"visibility", [](Scene& s) { s.b->setVisible(false); }},
    {"width", [](Scene& s) { s.b->setWidth(10); }},
    {"a container's alpha", [](Scene& s) { s.layer->setAlpha(0.5); }},
    {"the stage's own position", [](Scene& s) { s.r.stage.setX(5); }},
    {"the stage's own alpha", [](Scene& s) { s.r.stage.setAlpha(0.5); }},
    {"a shape's drawing",
     [](Scene& s) {
       // Clearing comes first so that the red square does not remain under the circle. The circle
       // keeps the square's centre, (15, 15).
       s.a->graphics().clear();
       s.a->graphics().beginFill(0x0000FF);
       s.a->graphics().drawCircle(15, 15, 10);
     }},
    {"a picture", [](Scene& s) { s.pic->setPicture(rt::Picture::solid(2, 1, 0x00FF00)); }},
    {"a picture's smoothing", [](Scene& s) { s.pic->setSmoothing(false); }},
    {"a text", [](Scene& s) { s.text->setText("丙"); }},
    {"a rich text", [](Scene& s) { s.text->setHtmlText("<font color='#FF9900'>甲乙</font>"); }},
    {"a text format", [](Scene& s) { s.text->setFormat({.size = 12, .color = 0x00FF00}); }},
    {"a text box", [](Scene& s) { s.text->setSize(12, 30); }},
    {"a password look", [](Scene& s) { s.input->setDisplayAsPassword(true); }},
    {"a typed text", [](Scene& s) { s.input->typeText("xyz"); }},
    {"a clip's frame", [](Scene& s) { s.clip->gotoAndStop(2); }},
    {"filters", [](Scene& s) { s.b->setFilters({rt::ColorMatrixFilter::grey()}); }},
    {"filters removed", [](Scene& s) { s.filtered->setFilters({}); }},
    {"a child of a filtered container", [](Scene& s) { s.filteredChild->setX(5); }},
    {"a mask set", [](Scene& s) { s.a->setMask(box(0xFFFFFF, 5, 5, 10, 10)); }},
    {"a mask taken away", [](Scene& s) { s.masked->setMask(nullptr); }},
    {"a mask handed to another object", [](Scene& s) { s.b->setMask(s.maskHolder); }},
    {"a mask moved", [](Scene& s) { s.maskHolder->setX(10); }},
    {"the drawing inside a mask",
     [](Scene& s) {
       // The mask turns from 20 by 40 into 40 by 10, so the masked box shows a flat strip instead
       // of its left half. The shape sits two steps away from the masked object, through the
       // holder, and the stage still has to notice.
       s.maskShape->graphics().clear();
       s.maskShape->graphics().beginFill(0xFFFFFF);
       s.maskShape->graphics().drawRect(0, 0, 40, 10);
     }},
    {"a scroll rectangle moved",
     [](Scene& s) {
       // The window now shows the blue square where the red one was; the view itself does not
       // move.
       s.scrolled->setScrollRect(rt::Rect{20, 0, 20, 20});
     }},
    {"a scroll rectangle taken away", [](Scene& s) { s.scrolled->setScrollRect(std::nullopt); }},
    {"a running tween",
     [](Scene& s) {
       // After 100 of 300 ms the box has gone about a third of the way from 10 to 100, to roughly
       // x 40.
       auto t = rt::tween(s.a, {.to = {.x = 100}, .duration = 300, .ease = rt::Ease::Linear});
       s.r.advance(100);
     }},
    {"a timer's handler",
     [](Scene& s) {
       // The timer and its token are locals of this handler, so time has to advance here, before
       // they go out of scope. The 60 ms are enough to pass the interval of 50.
       rt::Timer timer(50, 1);
       auto token = timer.on(rt::ev::Timer, [&s](rt::Event&) { s.b->setAlpha(0.25); });
       timer.start();
       s.r.advance(60);
     }},
};

TEST(Revision, EveryChangeOfWhatIsDrawnMovesItAndIsPainted) {
  for (const Case& c : kChanges) {
    Scene s;
    rt::Renderer renderer(160, 160);
    renderer.render(s.r.stage);
    const QImage before = imageOf(renderer);
    // Read after the first render, so any difference below comes from the change and not from
    // painting.
    const uint64_t rev = s.r.stage.treeRevision();
    c.change(s);
    // Only a difference is asked for, not a step of one, since a single change may move the
    // revision several times.
    EXPECT_NE(s.r.stage.treeRevision(), rev) << c.what;
    EXPECT_TRUE(renderer.renderIfChanged(s.r.stage)) << c.what;
    // The window shows what the renderer painted last: it must be the stage as it stands.
    const QImage after = imageOf(renderer);
    EXPECT_FALSE(after == before) << c.what << ": the change does not show, so this case proves nothing";
    // A moved revision and a new paint are not enough, because a cached filter or mask could still
    // show its old content. Comparing with an uncached render catches that.
    EXPECT_TRUE(after == freshRender(s.r.stage)) << c.what << ": the painted stage is stale";
  }
}

// In these cases a setter gets the value already held, a question is asked, or the change happens
// where the stage does not show it. Counting any of them as a change would make the window paint
// for nothing.
const Case kNoChanges[] = {
    {"nothing", [](Scene&) {}},
    {"the same position", [](Scene& s) { s.a->setPos(10, 10); }},
    {"the same alpha and visibility",
     [](Scene& s) {
       // The box has never been given another alpha or visibility, so both calls repeat what it
       // already has.
       s.a->setAlpha(1);
       s.a->setVisible(true);
     }},
    {"a full turn", [](Scene& s) { s.a->setRotation(360); }},
    {"the same text", [](Scene& s) { s.text->setText("甲乙"); }},
    {"the same scroll rectangle",
     [](Scene& s) {
       // The rectangle is a new object equal to the one in place, so the comparison has to be by
       // value.
       s.scrolled->setScrollRect(rt::Rect{0, 0, 20, 20});
     }},
    {"the same mask", [](Scene& s) { s.masked->setMask(s.maskHolder); }},
    {"a child put where it stands",
     [](Scene& s) { s.layer->setChildIndex(s.a.get(), s.layer->getChildIndex(s.a.get())); }},
    {"questions asked of the tree",
     [](Scene& s) {
       (void)s.r.stage.objectAt(20, 20);
       (void)s.a->getBounds(nullptr);
       (void)s.text->textWidth();
       (void)s.r.stage.inputFields();
     }},
    {"the pointer moving over the stage", [](Scene& s) { s.r.stage.pointerMove(30, 30); }},
    {"an object off the stage",
     [](Scene& s) {
       // The revision of a stage covers its own tree only, so edits to a shape outside it do not
       // count.
       s.offStage->setX(40);
       s.offStage->graphics().drawRect(0, 0, 5, 5);
     }},
    {"time passing with nothing running", [](Scene& s) { s.r.advance(1000); }},
    {"a tween still in its delay",
     [](Scene& s) {
       // Only 400 of the 500 ms of delay pass, so the tween must not have touched x yet.
       auto t = rt::tween(s.a, {.to = {.x = 100}, .duration = 300, .delay = 500});
       s.r.advance(400);
     }},
};

TEST(Revision, NothingDrawnChangedLeavesItAndPaintsNothing) {
  for (const Case& c : kNoChanges) {
    Scene s;
    rt::Renderer renderer(160, 160);
    renderer.render(s.r.stage);
    const uint64_t rev = s.r.stage.treeRevision();
    c.change(s);
    EXPECT_EQ(s.r.stage.treeRevision(), rev) << c.what;
    EXPECT_FALSE(renderer.renderIfChanged(s.r.stage)) << c.what;
    // The single paint is the one made before the change; the skipped call must not raise the
    // count.
    EXPECT_EQ(renderer.renderCount(), 1u) << c.what;
  }
}

TEST(Revision, PaintingLeavesItWhereItWas) {
  Scene s;
  rt::Renderer renderer(160, 160);
  renderer.render(s.r.stage);
  // If painting moved the revision, each paint would call for the next one, and a still stage
  // would never come to rest.
  const uint64_t rev = s.r.stage.treeRevision();
  renderer.render(s.r.stage);
  EXPECT_EQ(s.r.stage.treeRevision(), rev);
}

// The frame loop as the window runs it: timers and tweens tick, then the stage is painted if it changed.
TEST(Revision, StillFramesAreNotPaintedAgain) {
  Scene s;
  rt::Renderer renderer(160, 160);
  int painted = 0;
  // The hook runs in the frame loop and adds 1 for each frame that was really painted. It refers
  // to locals of this test, so it must be removed before they are gone.
  s.r.scheduler.setFrameHook([&] { painted += renderer.renderIfChanged(s.r.stage) ? 1 : 0; });
  s.r.advance(1000);
  // The renderer has not painted yet, so its first frame counts as changed; the other frames of
  // that second do not.
  EXPECT_EQ(painted, 1) << "a still stage is painted once";

  // A second of a moving object paints every frame of it, then the stage stands still again.
  auto t = rt::tween(s.a, {.to = {.x = 100}, .duration = 1000, .ease = rt::Ease::Linear});
  painted = 0;
  s.r.advance(1000);
  // About 30 frames fall into the second; one more or less is allowed for where the tween's first
  // and last steps land.
  EXPECT_GE(painted, 29);
  EXPECT_LE(painted, 31);
  // The extra 100 ms let the tween's last step be painted before the count restarts. Otherwise a
  // late step would be counted as painting a still stage.
  s.r.advance(100);
  painted = 0;
  s.r.advance(1000);
  EXPECT_EQ(painted, 0);
  // Skipping the later frames is right only if the last paint already shows the end of the move.
  EXPECT_TRUE(imageOf(renderer) == freshRender(s.r.stage));
  // The scheduler belongs to the scene, which is destroyed after the renderer and the counter.
  // Without this it would keep a hook that refers to both.
  s.r.scheduler.setFrameHook(nullptr);
}

TEST(Revision, LastChangeBoundsThePixelsThatChanged) {
  Scene s;
  rt::Renderer renderer(160, 160);
  renderer.render(s.r.stage);
  EXPECT_EQ(renderer.lastChange(), (rt::Rect{0, 0, 160, 160})) << "the first paint changes everything";

  s.a->setX(12);  // the red box moves 2 pixels right, partly under the green one
  ASSERT_TRUE(renderer.renderIfChanged(s.r.stage));
  // The box covered x 10 to 40 and now covers 12 to 42, with y 10 to 40 unchanged. The pixels that
  // differ lie within x 10 to 42 and y 10 to 40, and the checks leave one pixel of slack on each
  // side.
  const rt::Rect c = renderer.lastChange();
  EXPECT_GE(c.x, 9);
  EXPECT_LE(c.x, 11);
  EXPECT_LE(c.x + c.width, 43);
  EXPECT_GE(c.y, 9);
  EXPECT_LE(c.y + c.height, 41);

  // A change nobody can see (behind an opaque box) moves the revision but changes no pixel.
  s.layer->addChild(box(0x808080, 50, 50));
  // The new cover is painted before the next move, so its own appearance is not part of the last
  // change measured below. It spans 0 to 50 and hides the red box completely.
  renderer.render(s.r.stage);
  s.a->setX(11);
  // The result says that a paint took place, not that pixels differ: here it is true while the
  // changed area is empty.
  ASSERT_TRUE(renderer.renderIfChanged(s.r.stage));
  EXPECT_TRUE(renderer.lastChange().empty());
}

}  // namespace
