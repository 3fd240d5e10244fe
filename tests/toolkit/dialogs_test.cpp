// The feedback dialogs: toast, busy overlay, alert, confirm dialog and the modal mask.

#include "ZAlert/ZAlert.h"
#include "ZConfirm2/ZConfirm2View.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "common/Ztool.h"
#include "runtime/artwork.h"
#include "support/pictures.h"
#include "toolkit_fixture.h"

namespace {

// The pointer is followed on every call without a check, so a game stage must exist before the
// first use.
rt::Container& root() { return *Zconfig::gameStage(); }

// Looks at the direct parent only: a view deeper down in the tree, or one taken off, gives false.
bool onRoot(const rt::DisplayObject& o) { return o.parent() == &root(); }

// Reads the rendered text rather than the markup, so a toast with tags compares by what the player
// sees.
std::string toastText() { return rt::child<rt::TextField>(ZTips::getInstance().view(), "tipsText").plainText(); }

// A filled rectangle over the whole 640 by 960 design stage plays the part of a game screen. The
// fill gives it bounds and makes it take taps at every point, which the tests use to see whether
// something above it lets them through.
std::shared_ptr<rt::Shape> fullScreen() {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(0x203040);
  s->graphics().drawRect(0, 0, 640, 960);
  s->graphics().endFill();
  return s;
}

}  // namespace

// The second show, at 2000 ms, starts the three seconds anew, so the toast is due to go at 5000
// ms. The steps add up to 2000 + 1500 + 1499 = 4999 ms with the toast still up, and one more
// millisecond takes it away.
TEST_F(ToolkitTest, ToastIsReplacedAndGoesThreeSecondsAfterTheLatestShow) {
  auto& tips = ZTips::getInstance();
  EXPECT_FALSE(onRoot(tips.view()));
  tips.showCustomMsg("第一条");
  EXPECT_TRUE(onRoot(tips.view()));
  EXPECT_EQ(toastText(), "第一条");
  rt.advance(2000);
  tips.showCustomMsg("第二条");
  EXPECT_EQ(toastText(), "第二条");
  rt.advance(1500);  // 3500 ms after the first show: the first time no longer counts
  EXPECT_TRUE(onRoot(tips.view()));
  rt.advance(1499);
  EXPECT_TRUE(onRoot(tips.view()));
  rt.advance(1);
  EXPECT_FALSE(onRoot(tips.view()));
  // A long wait after the end shows that no leftover timer brings the toast back.
  rt.advance(10000);
  EXPECT_FALSE(onRoot(tips.view()));

  // hide makes it invisible until the next show.
  tips.showCustomMsg("第三条");
  tips.hide();
  EXPECT_FALSE(tips.view().visible());
  // A plain show() has to undo what hide() did to the visibility, without a new message being set.
  tips.show();
  EXPECT_TRUE(tips.view().visible());
}

TEST_F(ToolkitTest, ToastIsOneCentredLineNinetyPixelsAboveTheBottom) {
  auto& tips = ZTips::getInstance();
  auto screen = fullScreen();
  tips.showCustomMsg("银币不够");
  // Added after the first show, the screen lies over the toast, so the next show has to raise a
  // toast that is already on the root container.
  root().addChild(screen);
  tips.showCustomMsg("银币不够");
  // Raised above every other view of the root container.
  EXPECT_EQ(root().getChildAt(root().numChildren() - 1), &tips.view());
  // The background is stretched to the text: one line needs half of its drawn height.
  EXPECT_DOUBLE_EQ(rt::child<rt::DisplayObject>(tips.view(), "bg").scaleY(), 0.5);
  // Measured in the root container's coordinates, so the position and scale of the toast and its
  // parts are included.
  rt::Rect one = tips.view().getBounds(&root());
  // The middle may be off by half a pixel, while the lower edge has to sit at 960 - 90 = 870.
  EXPECT_NEAR(one.x + one.width / 2, 320, 0.5);
  EXPECT_NEAR(one.y + one.height, 960 - 90, 1e-6);

  // A taller text lifts the toast; its lower edge stays in place.
  tips.showCustomMsg("第一行<br>第二行");
  // The bounds are taken again after the second text, as the first rectangle is a copy that keeps
  // the height of one line for the comparison.
  rt::Rect two = tips.view().getBounds(&root());
  EXPECT_GT(two.height, one.height);
  EXPECT_LT(two.y, one.y);
  EXPECT_NEAR(two.y + two.height, 960 - 90, 1e-6);
  EXPECT_NEAR(two.x + two.width / 2, 320, 0.5);

  // The busy overlay lies on the stage and stays above the toast.
  ZProcessing::getInstance().show();
  // Raising works among the children of the root container. The busy box is a child of the stage
  // itself, so a new toast must not change which of the two is on top.
  tips.showCustomMsg("再来一条");
  EXPECT_EQ(rt.stage.getChildAt(rt.stage.numChildren() - 1), &ZProcessing::getInstance().box());
}

// The error text can be set in two ways. setErrMsg followed by show leaves the busy overlay up,
// while showErr and showErrByErrCodeId set the text, show the toast and hide the overlay in one
// call.
TEST_F(ToolkitTest, ErrorToastsShowTheCodesTextAndOnlyShowErrHidesTheBusyOverlay) {
  auto& tips = ZTips::getInstance();
  auto& busy = ZProcessing::getInstance();
  busy.show();
  tips.setErrMsg("-99999");
  tips.show();
  EXPECT_EQ(toastText(), "未定义错误");
  EXPECT_NE(busy.box().parent(), nullptr);

  tips.showErr("-40006");
  EXPECT_EQ(toastText(), "没有选择祭品");
  EXPECT_EQ(busy.box().parent(), nullptr);

  // Shown again because the showErr above took the overlay down; without this the next check on
  // its parent would prove nothing.
  busy.show();
  // Takes the code as a number, where showErr takes it as text; both end at the same kind of
  // message.
  tips.showErrByErrCodeId(-20009);
  EXPECT_EQ(toastText(), "体力已经满了");
  EXPECT_EQ(busy.box().parent(), nullptr);
  // Codes without an entry fall back to the general text. "-040006" is among them although -40006
  // has an entry, so the lookup compares the text as written and not its numeric value.
  for (const char* code : {"0", "-20010", "-040006", ""}) {
    tips.showErr(code);
    EXPECT_EQ(toastText(), "未定义错误") << code;
  }
}

TEST_F(ToolkitTest, GainsTextLeavesOutZeroBonuses) {
  // v holds the amounts in argument order, three for XP and then three for 银币. The first of each
  // three is written even when it is 0, a later one only when it is not: {120, 0, 30, 50, 10, 0}
  // gives XP:120+30 and 银币:50+10. A null html means that only the plain text is compared.
  struct Case {
    int v[6];
    const char* plain;
    const char* html;
  } cases[] = {{{0, 0, 0, 0, 0, 0},
                "获得XP:0，银币:0",
                "主银，您获得了<font color=\"#FF9900\">XP:0</font>，<font color=\"#FF9900\">银币:0</font>。"},
               {{120, 0, 30, 50, 10, 0},
                "获得XP:120+30，银币:50+10",
                "主银，您获得了<font color=\"#FF9900\">XP:120</font>+<font color=\"#FF9900\">30</font>，"
                "<font color=\"#FF9900\">银币:50</font>+<font color=\"#FF9900\">10</font>。"},
               {{1, 2, 3, 4, 5, 6}, "获得XP:1+2+3，银币:4+5+6", nullptr}};
  auto& tips = ZTips::getInstance();
  for (const auto& c : cases) {
    const auto& v = c.v;
    tips.setRewardMsg(v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(tips.msg(), c.plain);
    EXPECT_FALSE(onRoot(tips.view()));  // set, not shown
    if (c.html) {
      EXPECT_EQ(ZTips::getRewardHtmlTxt(v[0], v[1], v[2], v[3], v[4], v[5]), c.html);
    }
  }
  // The message set by the last case is still held, so show() without arguments displays that one.
  tips.show();
  EXPECT_EQ(toastText(), "获得XP:1+2+3，银币:4+5+6");
}

TEST_F(ToolkitTest, BusyOverlayIsOneBoxOnTheStageWithRunningDots) {
  auto& busy = ZProcessing::getInstance();
  auto& caption = busy.caption();
  // The caption starts with one dot; the cycle below counts on from there.
  EXPECT_EQ(caption.text(), "努力加载中.");
  // The rounded rectangle is centred on the design stage.
  EXPECT_EQ(rt::child<rt::DisplayObject>(busy.box(), "bg").getBounds(nullptr), (rt::Rect{190, 430, 260, 100}));
  EXPECT_DOUBLE_EQ(busy.box().alpha(), 0.7);

  busy.show();
  // The second call must neither add another box nor start another timer. The index checks and the
  // 300 ms steps below would both show it.
  busy.show();
  EXPECT_EQ(busy.box().parent(), &rt.stage);
  EXPECT_EQ(rt.stage.getChildIndex(&busy.box()), rt.stage.numChildren() - 1);  // above the root container
  EXPECT_EQ(rt.stage.getChildIndex(&root()), rt.stage.numChildren() - 2);
  EXPECT_EQ(busy.lightLayer().parent(), nullptr);

  // One dot is added per step up to six, then the caption falls back to one: six steps, or 1800
  // ms, for a full round.
  const char* cycle[] = {"努力加载中..",    "努力加载中...",    "努力加载中....",
                         "努力加载中.....", "努力加载中......", "努力加载中."};
  for (const char* want : cycle) {
    rt.advance(299);
    rt.advance(1);
    EXPECT_EQ(caption.text(), want);  // one step every 300 ms, not two: the second show started nothing
  }
  // Two steps from the single dot at the end of the cycle give three dots.
  rt.advance(600);
  EXPECT_EQ(caption.text(), "努力加载中...");

  // Without the light layer only the box takes taps; the rest of the screen stays live.
  EXPECT_EQ(rt.stage.objectAt(20, 20), nullptr);
  EXPECT_TRUE(busy.box().contains(rt.stage.objectAt(320, 480)));

  busy.hide();
  EXPECT_EQ(busy.box().parent(), nullptr);
  EXPECT_FALSE(busy.box().visible());
  EXPECT_FALSE(busy.dotsRunning());
  busy.hide();  // hiding a hidden overlay changes nothing
  EXPECT_EQ(busy.box().parent(), nullptr);
  // A timer still running would take ten steps here and turn three dots into one, so the unchanged
  // caption shows that the dots have stopped.
  rt.advance(3000);
  EXPECT_EQ(caption.text(), "努力加载中...");

  // The next show goes on where the dots stopped.
  busy.show();
  EXPECT_TRUE(busy.box().visible());
  // One step from the three dots kept over the pause gives four.
  rt.advance(300);
  EXPECT_EQ(caption.text(), "努力加载中....");
}

TEST_F(ToolkitTest, DimmedBusyOverlayLaysTheLightLayerUnderTheBox) {
  auto& busy = ZProcessing::getInstance();
  busy.show(ZProcessing::Dim::Light);
  EXPECT_EQ(busy.lightLayer().parent(), &rt.stage);
  // The box is the last child of the stage and the light layer comes directly before it, so it
  // dims and blocks everything else but not the box.
  EXPECT_EQ(rt.stage.getChildIndex(&busy.lightLayer()), rt.stage.numChildren() - 2);
  EXPECT_EQ(busy.lightLayer().getBounds(nullptr), (rt::Rect{0, 0, 640, 960}));
  // The same point hits nothing while the overlay is shown without the light layer; here the layer
  // takes the tap.
  EXPECT_EQ(rt.stage.objectAt(20, 20), &busy.lightLayer());
  busy.hide();
  EXPECT_EQ(busy.lightLayer().parent(), nullptr);
  EXPECT_FALSE(busy.lightLayer().visible());
  // The dimming belongs to one show and is not remembered: a plain show afterwards leaves the
  // light layer off the stage.
  busy.show();
  EXPECT_EQ(busy.lightLayer().parent(), nullptr);
}

TEST_F(ToolkitTest, AlertIsCentredHasNoMaskAndClosesOnPointerDown) {
  enableClickSound();
  auto screen = fullScreen();
  // Added before the alert is shown, so the alert lies above it and both can be tested with real
  // pointer presses.
  root().addChild(screen);
  int screenDowns = 0;
  auto conn = screen->on(rt::ev::MouseDown, [&](rt::Event&) { ++screenDowns; });

  auto& alert = ZAlert::getInstance();
  auto& view = alert.view();
  EXPECT_NEAR(view.x(), (640 - view.width()) / 2, 1e-9);
  EXPECT_NEAR(view.y(), (960 - view.height()) / 2, 1e-9);

  alert.setContentByCode("-20005");
  EXPECT_EQ(rt::child<rt::TextField>(view, "msgTF").plainText(), "银币不够");
  // A code without an entry gives the general text instead of leaving the former message in place.
  alert.setContentByCode("-1");
  EXPECT_EQ(rt::child<rt::TextField>(view, "msgTF").plainText(), "未定义错误");
  alert.setContent("请达到<font color=\"#FF9900\">10级</font>后再来");
  EXPECT_EQ(rt::child<rt::TextField>(view, "msgTF").plainText(), "请达到10级后再来");

  alert.show();
  EXPECT_EQ(root().getChildAt(root().numChildren() - 1), &view);
  EXPECT_TRUE(view.visible());
  rt.stage.pointerDown(5, 5);  // beside the alert: the screen below still takes it
  rt.stage.pointerUp(5, 5);
  EXPECT_EQ(screenDowns, 1);
  EXPECT_TRUE(view.visible());

  for (const char* button : {"btnOk", "btnClose"}) {
    // Each button closes the alert, so it has to be shown again for the next one.
    alert.show();
    const int before = clickSounds();
    // Bounds taken with nullptr are used as stage coordinates here, which is what pointerDown
    // needs to hit the middle of the button.
    auto b = rt::child<rt::DisplayObject>(view, button).getBounds(nullptr);
    rt.stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);  // closed already on the press
    EXPECT_FALSE(view.visible()) << button;
    EXPECT_EQ(clickSounds(), before + 1) << button;
    rt.stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
  }
  // Still the one press at (5, 5): those on the buttons did not reach the screen below, even
  // though the alert vanished during the press.
  EXPECT_EQ(screenDowns, 1);
}

// moveOut and moveIn switch between two places rather than adding up: two calls of moveOut shift
// the view by 10000 once, and two calls of moveIn bring it back to exactly its first x.
TEST_F(ToolkitTest, MovedOutAlertStaysOutUntilMovedIn) {
  auto& alert = ZAlert::getInstance();
  auto& view = alert.view();
  const double x = view.x();
  alert.moveOut();
  alert.moveOut();
  EXPECT_EQ(view.x(), x + 10000);
  // Showing makes the alert visible but does not place it again, so it stays off the screen while
  // moved out.
  alert.show();
  EXPECT_EQ(view.x(), x + 10000);
  EXPECT_TRUE(view.visible());
  alert.moveIn();
  alert.moveIn();
  EXPECT_EQ(view.x(), x);
}

TEST_F(ToolkitTest, ConfirmClosesWithTheClickSoundBeforeTheCallersAction) {
  enableClickSound();
  auto& confirm = ZConfirm2View::getInstance();
  auto& mask = *Ztool::mask();
  EXPECT_FALSE(confirm.view().visible());

  confirm.setHtml("确定花费<font color=\"#FF9900\">50</font>金币购买？");
  EXPECT_EQ(rt::child<rt::TextField>(confirm.view(), "msgTF").plainText(), "确定花费50金币购买？");
  confirm.show();
  EXPECT_TRUE(mask.visible());
  EXPECT_EQ(mask.parent(), &root());
  // The mask has to be directly below the dialog. A higher place would block the dialog's own
  // buttons, a lower one would leave the views in between open to taps.
  EXPECT_EQ(root().getChildIndex(&confirm.view()), root().getChildIndex(&mask) + 1);
  EXPECT_NEAR(confirm.view().x(), (640 - confirm.view().width()) / 2, 1e-9);
  EXPECT_NEAR(confirm.view().y(), (960 - confirm.view().height()) / 2, 1e-9);

  // The mask picture covers the stage and takes the taps meant for the screens under it.
  auto screen = fullScreen();
  // Index 0 puts the screen below the mask and the dialog, which are already in the container.
  root().addChildAt(screen, 0);
  int screenDowns = 0;
  auto sconn = screen->on(rt::ev::MouseDown, [&](rt::Event&) { ++screenDowns; });
  rt.stage.pointerDown(5, 5);
  rt.stage.pointerUp(5, 5);
  EXPECT_EQ(screenDowns, 0);

  std::vector<std::string> seen;
  const int before = clickSounds();
  // The caller's listener is added after the dialog's own ones and records the state it finds: the
  // sound has played, and dialog and mask are both hidden. An action that opens another dialog can
  // thus show the mask again without the closing one taking it away.
  auto conn = confirm.btnOk.on(rt::ev::Click, [&](rt::Event&) {
    seen.push_back(std::string("action sound=") + std::to_string(clickSounds() - before) +
                   " dialog=" + (confirm.view().visible() ? "1" : "0") + " mask=" + (mask.visible() ? "1" : "0"));
  });
  tap(confirm.btnOk);
  EXPECT_EQ(seen, std::vector<std::string>{"action sound=1 dialog=0 mask=0"});
  EXPECT_EQ(confirm.view().parent(), &root());  // it stays in the root container

  for (rt::DisplayObject* b : {&confirm.btnCancel, &confirm.btnClose}) {
    confirm.show();
    tap(*b);
    EXPECT_FALSE(confirm.view().visible());
    EXPECT_FALSE(mask.visible());
  }
  // One sound for each of the three taps: OK, cancel and close.
  EXPECT_EQ(clickSounds(), before + 3);
  // The caller's action hangs on the OK button, so cancelling and closing must not have run it.
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ToolkitTest, MaskHasOneStateForAllItsUsers) {
  auto& confirm = ZConfirm2View::getInstance();
  auto& mask = *Ztool::mask();
  confirm.show();
  // Another dialog that uses the mask hides it while the confirm dialog is up.
  Ztool::showMask();
  Ztool::hideMask();
  // Shows are not counted: after two of them a single hide is enough to take the mask away, and
  // the dialog does not notice.
  EXPECT_FALSE(mask.visible());
  EXPECT_TRUE(confirm.view().visible());
  EXPECT_EQ(mask.numChildren(), 1);
  // The dialog must still close normally when its mask has already been hidden by someone else.
  tap(confirm.btnCancel);
  EXPECT_FALSE(confirm.view().visible());
  // Shown again it is raised to the top of the root container, with still one picture.
  auto other = fullScreen();
  root().addChild(other);
  Ztool::showMask();
  EXPECT_EQ(root().getChildAt(root().numChildren() - 1), &mask);
  EXPECT_EQ(mask.numChildren(), 1);
  EXPECT_TRUE(mask.visible());
}

TEST(ToolkitArtwork, EveryDialogSymbolHasItsNamedControls) {
  struct Case {
    const char* symbol;
    std::vector<const char*> buttons;
  } cases[] = {
      {"ZTipsUi", {}}, {"ZAlertUi", {"btnOk", "btnClose"}}, {"ZConfirmUi", {"btnOk", "btnCancel", "btnClose"}}};
  for (const auto& c : cases) {
    auto ui = ZArtwork::build(c.symbol);
    // The lookup throws when a control cannot be had under that name, and the message tells which
    // symbol and button it was.
    for (const char* b : c.buttons) EXPECT_NO_THROW(rt::child<rt::DisplayObject>(*ui, b)) << c.symbol << " " << b;
  }
  // The tree is a temporary that lives to the end of the statement, long enough for the lookup;
  // the reference it returns must not be kept.
  EXPECT_NO_THROW(rt::child<rt::TextField>(*ZArtwork::build("ZTipsUi"), "tipsText"));
  EXPECT_NO_THROW(rt::child<rt::DisplayObject>(*ZArtwork::build("ZTipsUi"), "bg"));
  EXPECT_NO_THROW(rt::child<rt::TextField>(*ZArtwork::build("ZAlertUi"), "msgTF"));
  EXPECT_NO_THROW(rt::child<rt::TextField>(*ZArtwork::build("ZConfirmUi"), "msgTF"));
}

TEST_F(ToolkitTest, ArtworkPicturesComeFromTheLocalAssetFolder) {
  // The files are registered before the tree is built, but nothing arrives until deliver() is
  // called. That gap is what the test works in.
  rt.fetcher.files[Zcommon::getLocalResUrl("menu", "btnHome.png")] = ztest::pngBytes(40, 40);
  rt.fetcher.files[Zcommon::getLocalResUrl("menu", "btnMall.png")] = ztest::pngBytes(40, 40);
  auto ui = ZArtwork::build("ZMainUi");
  auto& home = rt::child<rt::Bitmap>(rt::child<rt::DisplayObject>(*ui, "btnHome"), "mark");
  auto& mall = rt::child<rt::Bitmap>(rt::child<rt::DisplayObject>(*ui, "btnMall"), "mark");
  // No file is registered for this button, so its load fails.
  auto& quest = rt::child<rt::Bitmap>(rt::child<rt::DisplayObject>(*ui, "btnQuest"), "mark");
  EXPECT_TRUE(home.picture().empty());
  // A view that set its own picture before the file arrived keeps it.
  const rt::Picture own = rt::Picture::solid(8, 8, 0x336699);
  // The picture is 8 pixels wide and the served file 40, so the width tells later which of the two
  // the bitmap holds.
  mall.setPicture(own);
  rt.fetcher.deliver();
  EXPECT_EQ(home.picture().width(), 40);
  EXPECT_EQ(mall.picture().width(), 8);
  // A missing file leaves the picture empty.
  EXPECT_TRUE(quest.picture().empty());

  // A tree dropped before its pictures arrive gets nothing and nothing fails.
  ZArtwork::build("ZMainUi").reset();
  // The requests of the dropped tree are answered here, after its bitmaps are gone.
  EXPECT_NO_FATAL_FAILURE(rt.fetcher.deliver());
}
