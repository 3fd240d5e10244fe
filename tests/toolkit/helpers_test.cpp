// Shared helpers: numbers and texts of the framing and the screens, collections, devices, resource addresses,
// picture loading, greyed buttons, placement, placeholders, fades and the scroll pane.

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "common/ZInput.h"
#include "common/Zfate.h"
#include "common/ZobjectWrap.h"
#include "common/Zsaturate.h"
#include "common/ZslipPane.h"
#include "common/ZstringSplit.h"
#include "config/ZconfigColor.h"
#include "config/ZconfigLocation.h"
#include "toolkit_fixture.h"

namespace {

// Drawn from (0, 0), so the bounds start at the position of the shape and the expected rectangles
// can be read straight from the sizes. The fill also makes it take taps.
std::shared_ptr<rt::Shape> rectShape(double w, double h, rt::Color c = 0x808080) {
  auto s = std::make_shared<rt::Shape>();
  s->graphics().beginFill(c);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  return s;
}

}  // namespace

// The width is a minimum. 7 at width 4 becomes "0007", 12345 keeps its five digits, and width 0
// adds nothing.
TEST(ZcommonText, FullNumberPadsToWidthAndNeverCuts) {
  struct Case {
    int64_t n;
    int width;
    const char* want;
  } cases[] = {{7, 4, "0007"}, {12345, 4, "12345"}, {0, 4, "0000"}, {1234, 4, "1234"}, {5, 0, "5"}};
  for (const auto& c : cases) EXPECT_EQ(Zcommon::getFullNumber(c.n, c.width), c.want) << c.n << " " << c.width;
}

// The length counts bytes, not characters: "a中é😀" is 1 + 3 + 2 + 4 = 10. In the framing, "2019|张三"
// has 5 bytes of ASCII and 2 times 3 for the name, so its prefix is "0011".
TEST(ZcommonText, Utf8LengthCountsBytesOfEachCharacter) {
  struct Case {
    const char* text;
    size_t want;
  } cases[] = {{"", 0}, {"abc|2001", 8}, {"中文", 6}, {"\u00e9", 2}, {"\U0001F600", 4}, {"a中\u00e9\U0001F600", 10}};
  for (const auto& c : cases) EXPECT_EQ(Zcommon::getUtf8Len(c.text), c.want) << c.text;
  // The framing's length prefix is the byte count, zero-filled.
  EXPECT_EQ(Zcommon::getFullNumber(int64_t(Zcommon::getUtf8Len("2019|张三")), Zconfig::MSG_LEN_LEN), "0011");
}

// A larger unit is taken only once its size is exceeded, not when it is reached: 60 stays "60秒"
// and 61 becomes "1分1秒". Two units at most are written and the rest is dropped, so 3601 gives
// "1时0分". 200000 seconds are 2 days and 27200 seconds, and these hold 7 full hours.
TEST(ZcommonText, ConvertTimeUsesTheLargestUnitExceeded) {
  struct Case {
    int64_t s;
    const char* want;
  } cases[] = {{0, "0秒"},        {59, "59秒"},      {60, "60秒"},      {61, "1分1秒"},
               {3600, "60分0秒"}, {3601, "1时0分"},  {7260, "2时1分"},  {86400, "24时0分"},
               {86401, "1天0时"}, {90061, "1天1时"}, {200000, "2天7时"}};
  for (const auto& c : cases) EXPECT_EQ(Zcommon::convertTime(c.s), c.want) << c.s;
}

// 3725 is 1 * 3600 + 2 * 60 + 5, hence "01:02:05". Hours are not turned into days and may take
// three digits: 360000 seconds are "100:00:00".
TEST(ZstringSplitText, TimeFormatWritesTwoDigitsAndLongHoursInFull) {
  struct Case {
    uint32_t s;
    const char* want;
  } cases[] = {{0, "00:00:00"}, {3725, "01:02:05"}, {359999, "99:59:59"}, {360000, "100:00:00"}, {363599, "100:59:59"}};
  for (const auto& c : cases) EXPECT_EQ(ZstringSplit::getTimeFormat(c.s), c.want) << c.s;
}

TEST(ZstringSplitText, ColouredSpanKeepsTheColourAsGivenAndRendersAsText) {
  // The colour goes into the tag unchanged, in single quotes and with blanks around the equals
  // sign.
  const std::string span = ZstringSplit::getColorHtmlText("+12", ZconfigColor::TRAIN_SUCCESS_COLOR);
  EXPECT_EQ(span, "<font color = '#ff0000'>+12</font>");
  rt::TextField field;
  // The text field has to accept the tag in just this spelling; if it did not, parts of the markup
  // would turn up in the plain text.
  field.setHtmlText("攻击" + span);
  EXPECT_EQ(field.plainText(), "攻击+12");
}

TEST(ZcommonCollections, MergeInterleavesAndFillsTheShortSideWithAbsentEntries) {
  using V = std::vector<std::optional<int>>;
  // The result has twice the length of the longer list: three and one entries give six. The first
  // list holds the even places, so an entry's index still tells which list it came from even where
  // the other side is absent.
  EXPECT_EQ(Zcommon::mergeArr<int>({1, 2, 3}, {9}), (V{1, 9, 2, std::nullopt, 3, std::nullopt}));
  EXPECT_EQ(Zcommon::mergeArr<int>({}, {4, 5}), (V{std::nullopt, 4, std::nullopt, 5}));
  EXPECT_TRUE(Zcommon::mergeArr<int>({}, {}).empty());
}

TEST(ZcommonCollections, KeysAreCountedAndJoined) {
  std::map<int, int> set{{5, 1}, {8, 1}};
  std::map<std::string, int> empty;
  EXPECT_EQ(ZobjectWrap::getObjKeyMsg(&set, ","), "5,8");
  EXPECT_EQ(ZobjectWrap::getObjKeyMsg(&empty, ","), "");
  // A null map counts as an empty one. The cast gives the pointer a map type, which a bare nullptr
  // does not have.
  EXPECT_EQ(ZobjectWrap::getObjKeyMsg(static_cast<const std::map<int, int>*>(nullptr), ","), "");
  EXPECT_EQ(ZobjectWrap::getObjectNum(set), 2u);
  EXPECT_EQ(Zcommon::objLength(empty), 0u);
}

TEST(ZcommonCollections, RandomRangeIncludesBothEnds) {
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Zcommon::randRange(0, 0), 0);
  std::set<int> seen;
  // With 400 draws from three values, an even spread would leave one out with a chance of about 3
  // * (2/3)^400, which is practically nothing. A range that excluded an end would show up as a set
  // of two.
  for (int i = 0; i < 400; ++i) {
    int v = Zcommon::randRange(3, 5);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 5);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 3u);
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  Zcommon::shuffle(list);
  // The order is random and cannot be compared. The set shows that all eight values are still
  // there, so none was overwritten by another.
  EXPECT_EQ(std::set<int>(list.begin(), list.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The first table entry contained in the model wins, so exact models have to stand before their
// families: "iPhone1,1" is found in full, "iPhone1,2" falls to "iPhone1" and "iPhone6,1" to
// "iPhone". The words "iPhone OS" must not count as a match: with "iPod5,1" behind them the answer
// is "iPod", and with nothing behind them "unknown".
TEST(ZcommonDevice, AppleModelsAreFoundByContainmentInTableOrder) {
  struct Case {
    const char* os;
    const char* want;
  } cases[] = {{"iPhone OS 6.1 iPhone1,1", "iPhone1,1"}, {"iPhone OS 6.1 iPhone1,2", "iPhone1"},
               {"iPhone OS 6.1 iPhone3,1", "iPhone3"},   {"iPhone OS 7.0 iPhone6,1", "iPhone"},
               {"iPhone OS 5.1 iPad3,4", "iPad3"},       {"iPhone OS 7.0 iPad4,1", "iPad"},
               {"iPhone OS 6.0 iPod2,1", "iPod2,1"},     {"iPhone OS 6.0 iPod5,1", "iPod"},
               {"Android 4.0.4 GT-I9300 x", "unknown"},  {"iPhone OS 6.1", "unknown"},
               {"iPhone OS 6.1 Watch1,1", "unknown"},    {"", "unknown"}};
  for (const auto& c : cases) EXPECT_EQ(Zcommon::getDevice(c.os), c.want) << c.os;
}

TEST_F(ToolkitTest, DeviceAndTimestampComeFromTheRuntime) {
  EXPECT_EQ(Zcommon::getDevice(), "unknown");  // the desktop app
  // Without an argument the system name and the model come from the running app, so changing both
  // here changes the answer of the next call.
  rt.app.osName = "iPhone OS 6.1";
  rt.app.deviceModel = "iPad2,5";
  EXPECT_EQ(Zcommon::getDevice(), "iPad2");
  const int64_t start = rt.clock.epochMs() / 1000;
  EXPECT_EQ(Zcommon::getTimestamp(), start);
  // The timestamp is in whole seconds with the rest cut off. The start need not fall on a full
  // second, so 1999 ms may add one or two; the check therefore divides the clock again instead of
  // adding a fixed number.
  rt.advance(1999);
  EXPECT_EQ(Zcommon::getTimestamp(), (rt.clock.epochMs()) / 1000);
}

TEST_F(ToolkitTest, LocalAddressesFollowTheGameTypeFolder) {
  EXPECT_EQ(Zcommon::getResourceUrl("common", "zhezhao.png"), "assets2/common/zhezhao.png");
  EXPECT_EQ(Zcommon::getLocalResUrl("hero", "1001.png"), "assets2/hero/1001.png");
  Zconfig::gameType = Zconfig::gameList.zbrisel;
  EXPECT_EQ(Zcommon::getResourceUrl("mp3", "btn_clk.mp3"), "assets/mp3/btn_clk.mp3");
  // A game type without a folder gives an empty address rather than a path with a part left out.
  Zconfig::gameType = 7;
  EXPECT_EQ(Zcommon::getResourceUrl("mp3", "btn_clk.mp3"), "");
  // gameType is static and outlives the test body, so it is set again before leaving.
  Zconfig::gameType = Zconfig::gameList.zandor;
}

TEST_F(ToolkitTest, RemoteAddressesUseOneBaseForTheRun) {
  Zconfig::resetCdnPrefixListForNewSwitches();
  Zconfig::cdnPrefixListSetting[2].release = {};
  // Without a configured base nothing is chosen yet.
  EXPECT_EQ(Zcommon::getResourceUrl("prototype", "hero.json", Zcommon::Source::Remote), "");
  // A failed choice must not be stored, or the bases configured afterwards would never be used.
  EXPECT_EQ(Zcommon::cdnPrefixUrl, "");

  Zconfig::cdnPrefixListSetting[2].release = {"http://cdn-a.test/", "http://cdn-b.test/", "http://cdn-c.test/"};
  Zconfig::resetCdnPrefixListForNewSwitches();
  const std::string first = Zcommon::getResourceUrl("prototype", "hero.json", Zcommon::Source::Remote);
  ASSERT_FALSE(Zcommon::cdnPrefixUrl.empty());
  EXPECT_EQ(first, Zcommon::cdnPrefixUrl + "prototype/hero.json");
  const auto& list = Zconfig::CDN_PREFIX_LIST();
  // Any of the three bases may have been picked, so the test asks only that it is one from the
  // list.
  EXPECT_NE(std::find(list.begin(), list.end(), Zcommon::cdnPrefixUrl), list.end());
  // A base picked anew at random for each call would almost surely differ at least once in twenty
  // calls; the addresses must all keep the first one, so files of one run come from the same
  // server.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(Zcommon::getResourceUrl("prototype", "item.json", Zcommon::Source::Remote),
              Zcommon::cdnPrefixUrl + "prototype/item.json");
  // Local addresses do not depend on the asset server.
  EXPECT_EQ(Zcommon::getResourceUrl("common", "logo.jpg"), "assets2/common/logo.jpg");
}

TEST_F(ToolkitTest, NamesThatCouldLeaveTheResourceFolderAreRefused) {
  // A base is configured so that an empty remote address can only come from the refused name and
  // not from a missing server.
  Zconfig::cdnPrefixListSetting[2].release = {"http://cdn-a.test/"};
  Zconfig::resetCdnPrefixListForNewSwitches();
  // Separators of both kinds, a colon, the parent folder and the empty name. Each is tried as a
  // local file, as a remote file and as the folder, since any part of the path could lead outside.
  const char* bad[] = {"../secret.png", "a/b.png", "a\\b.png", "C:x.png", "http://evil.test/x.png", "..", ""};
  for (const char* name : bad) {
    EXPECT_EQ(Zcommon::getResourceUrl("hero", name), "") << name;
    EXPECT_EQ(Zcommon::getResourceUrl("prototype", name, Zcommon::Source::Remote), "") << name;
    EXPECT_EQ(Zcommon::getResourceUrl(name, "x.png"), "") << name;
  }
  // A refused name loads nothing and shows nothing.
  bool called = false;
  (void)Zcommon::url2bitmap(Zcommon::getResourceUrl("hero", "../secret.png"),
                            [&](const rt::Picture&, const std::string&) { called = true; });
  // A loader is returned even for a refused name, so callers can place it without a check; it just
  // stays empty.
  auto loader = Zcommon::getImgLoader("hero", "a/b.png", [&](rt::Event&) { called = true; });
  rt.fetcher.deliver();
  EXPECT_TRUE(rt.fetcher.requested.empty());
  EXPECT_FALSE(called);
  EXPECT_TRUE(loader->picture().empty());
}

TEST_F(ToolkitTest, PicturesArriveWithTheirAddressAndParamsWhenGiven) {
  // Width and height differ, so 30 in the first callback and 20 in the second each prove that the
  // right picture came through.
  servePicture("hero", "1.png", 30, 20);
  const std::string url = Zcommon::getResourceUrl("hero", "1.png");
  std::vector<std::string> got;
  (void)Zcommon::url2bitmap(url, [&](const rt::Picture& p, const std::string& u) {
    got.push_back("two:" + u + ":" + std::to_string(p.width()));
  });
  (void)Zcommon::url2bitmap(
      url,
      [&](const rt::Picture& p, const std::string& u, const std::any& params) {
        // The params travel as std::any, and the cast must name exactly the type that was put in;
        // any other type would throw.
        got.push_back("three:" + u + ":" + std::to_string(p.height()) + ":" +
                      std::to_string(std::any_cast<int>(params)));
      },
      std::any(7));
  // A failed load is swallowed.
  (void)Zcommon::url2bitmap(Zcommon::getResourceUrl("hero", "missing.png"),
                            [&](const rt::Picture&, const std::string&) { got.push_back("missing"); });
  EXPECT_TRUE(got.empty());  // nothing before the answers
  rt.fetcher.deliver();
  // The callbacks run in the order of the calls, and the missing file adds no entry.
  EXPECT_EQ(got, (std::vector<std::string>{"two:" + url + ":30", "three:" + url + ":20:7"}));
  // No cache: every call loads again.
  EXPECT_EQ(std::count(rt.fetcher.requested.begin(), rt.fetcher.requested.end(), url), 2);
}

TEST_F(ToolkitTest, LoaderIntoABoxStretchesLargePicturesAndCentresSmallOnes) {
  servePicture("good", "wide.png", 150, 50);
  servePicture("good", "small.png", 40, 20);
  // The box is 100 by 100. The 150 by 50 picture is too wide and is stretched to the full box,
  // without keeping its proportions. The 40 by 20 one keeps its size and is centred at (100 - 40)
  // / 2 = 30 and (100 - 20) / 2 = 40, unless fit asks for stretching too.
  struct Case {
    const char* file;
    bool fit;
    rt::Rect want;
  } cases[] = {{"wide.png", false, {0, 0, 100, 100}},
               {"small.png", false, {30, 40, 40, 20}},
               {"small.png", true, {0, 0, 100, 100}}};
  for (const auto& c : cases) {
    auto box = rectShape(100, 100);
    rt.stage.addChild(box);
    std::vector<std::string> order;
    auto loader =
        Zcommon::setComBg("good", c.file, box,
                          {.alpha = 0.5,
                           .onComplete =
                               [&, box](rt::Event& e) {
                                 // Checks from inside the callback that the picture already lies
                                 // in the box, so a caller's handler may rely on its parent and
                                 // place.
                                 auto* b = dynamic_cast<rt::Bitmap*>(e.target);
                                 order.push_back(b && b->parent() == box.get() ? "complete-in-box" : "complete");
                               },
                           .fit = c.fit});
    // The loader is handed back at once but joins the box only when the picture has arrived, so an
    // unfinished load shows nothing.
    EXPECT_EQ(loader->parent(), nullptr);
    rt.fetcher.deliver();
    EXPECT_EQ(loader->parent(), box.get()) << c.file;
    EXPECT_EQ(loader->getBounds(box.get()), c.want) << c.file << " fit " << c.fit;
    EXPECT_DOUBLE_EQ(loader->alpha(), 0.5);
    EXPECT_EQ(order, std::vector<std::string>{"complete-in-box"});
  }
  // A failed picture leaves the box as it was and never calls back.
  auto box = rectShape(100, 100);
  bool called = false;
  Zcommon::setComBg("good", "none.png", box, {.onComplete = [&](rt::Event&) { called = true; }});
  rt.fetcher.deliver();
  EXPECT_EQ(box->numChildren(), 0);
  EXPECT_FALSE(called);
}

TEST_F(ToolkitTest, GreyedButtonsIgnoreTapsUntilEnabledAgain) {
  // A drawn button (its label does not take taps itself) and a container whose parts take the taps.
  auto drawn = rectShape(100, 50);
  drawn->addChild(std::make_shared<rt::TextField>());
  drawn->mouseChildren = false;
  auto parts = rt::makeContainer("parts");
  parts->addChild(rectShape(100, 50));
  // Moved down by 100 so that the two buttons do not overlap and each tap meets just one of them.
  parts->setPos(0, 100);
  rt.stage.addChild(drawn);
  rt.stage.addChild(parts);
  int downs = 0, clicks = 0;
  rt::Connections conns;
  // The casts give both entries one common pointer type, which the braced list needs.
  for (auto* b : {static_cast<rt::DisplayObject*>(drawn.get()), static_cast<rt::DisplayObject*>(parts.get())}) {
    conns += b->on(rt::ev::MouseDown, [&](rt::Event&) { ++downs; });
    conns += b->on(rt::ev::Click, [&](rt::Event&) { ++clicks; });
  }

  // A filter set beforehand shows that disabling replaces the whole list instead of adding to it:
  // afterwards there is a single entry, the grey one.
  drawn->setFilters({rt::GlowFilter{}});
  Zcommon::setSimBtnDisable(*drawn);
  Zcommon::setSimBtnDisable(*parts);
  ASSERT_EQ(drawn->filters().size(), 1u);
  const auto* grey = std::get_if<rt::ColorMatrixFilter>(&drawn->filters()[0]);
  ASSERT_NE(grey, nullptr);
  // Four rows of five for red, green, blue and alpha. The three colour rows are equal, which makes
  // the result grey, and their weights add up to 1, so white stays white. The last row passes
  // alpha through unchanged.
  const std::array<float, 20> want{0.3086f, 0.6094f, 0.082f, 0, 0, 0.3086f, 0.6094f, 0.082f, 0, 0,
                                   0.3086f, 0.6094f, 0.082f, 0, 0, 0,       0,       0,      1, 0};
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(grey->m[i], want[i], 1e-6) << i;
  tap(*drawn);
  tap(*parts);
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(clicks, 0);

  Zcommon::setSimBtnEnable(*drawn);
  Zcommon::setSimBtnEnable(*parts);
  EXPECT_TRUE(drawn->filters().empty());  // the glow it had before went with the grey
  // Enabling must restore the former setting rather than switch it on for everyone: with
  // mouseChildren turned on, the label of the drawn button would start to take taps.
  EXPECT_FALSE(drawn->mouseChildren);     // each keeps its own way of taking taps
  EXPECT_TRUE(parts->mouseChildren);
  tap(*drawn);
  tap(*parts);
  // One press and one click from each of the two buttons; a listener lost or doubled by the
  // greying would change the sums.
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ToolkitTest, CentringInABoxAndOnTheStage) {
  auto box = rectShape(300, 200);
  auto view = rectShape(100, 50);
  box->addChild(view);
  // The free space is halved on both axes: (300 - 100) / 2 = 100 and (200 - 50) / 2 = 75.
  Zcommon::setCompCenter(*view, *box);
  EXPECT_EQ(view->getBounds(box.get()), (rt::Rect{100, 75, 100, 50}));
  auto dialog = rectShape(480, 320);
  Zcommon::setStageCenter(*dialog);
  // (640 - 480) / 2 = 80, and (960 - 320) / 2 = 320 below.
  EXPECT_EQ(dialog->x(), 80);
  EXPECT_EQ(dialog->y(), 320);
  // The position of the game stage is added to the centre, which gives 80 + 10 and 320 + 20.
  Zconfig::gameStage()->setPos(10, 20);
  Zcommon::setStageCenter(*dialog);
  EXPECT_EQ(dialog->x(), 90);
  EXPECT_EQ(dialog->y(), 340);
  Zconfig::gameStage()->setPos(0, 0);
}

TEST_F(ToolkitTest, LayoutTableEntriesPlaceViews) {
  ZlocTable table;
  // A fractional value shows that positions are taken from the table without rounding.
  table.entries["cardImgLoader"].x = 12.5;
  table.entries["cardImgLoader"].y = 40;
  auto view = rectShape(10, 10);
  Zcommon::setCompLoaction(*view, "cardImgLoader", table);
  EXPECT_EQ(view->x(), 12.5);
  EXPECT_EQ(view->y(), 40);
}

TEST_F(ToolkitTest, RemovingChildrenKeepsTheLowestWhenAsked) {
  auto c = rt::makeContainer();
  auto first = rectShape(1, 1);
  c->addChild(first);
  Zcommon::removeChildrenOf2(*c);
  // A single child is the lowest one, so the call leaves it alone.
  ASSERT_EQ(c->numChildren(), 1);
  c->addChild(rectShape(1, 1));
  c->addChild(rectShape(1, 1));
  Zcommon::removeChildrenOf2(*c);
  ASSERT_EQ(c->numChildren(), 1);
  // Compared by address, as the count alone would not tell which of the three was kept.
  EXPECT_EQ(c->getChildAt(0), first.get());
  Zcommon::removeChildrenOf(*c);
  EXPECT_EQ(c->numChildren(), 0);
  // Clearing an empty container is allowed and changes nothing.
  Zcommon::removeChildrenOf(*c);
  EXPECT_EQ(c->numChildren(), 0);
}

TEST_F(ToolkitTest, PlaceholderComesAndGoesWithTheFocus) {
  auto field = std::make_shared<rt::TextField>();
  field->setTextKind(rt::TextKind::Input);
  // The field's own colour is set before the placeholder, because it has to come back whenever
  // real text is shown.
  field->setFormat({.color = 0x112233});
  rt.stage.addChild(field);
  ZInput::setDefaultMsg(*field, "输入昵称", 0x999999);
  EXPECT_EQ(field->text(), "输入昵称");
  EXPECT_EQ(field->format().color, 0x999999u);

  // Taking the focus empties the field and restores its own colour, so typing starts clean; losing
  // it while still empty brings back both the placeholder and its grey.
  rt.stage.setFocus(field.get());
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(field->format().color, 0x112233u);
  rt.stage.setFocus(nullptr);
  EXPECT_EQ(field->text(), "输入昵称");
  EXPECT_EQ(field->format().color, 0x999999u);

  rt.stage.setFocus(field.get());
  field->typeText("张三");
  rt.stage.setFocus(nullptr);
  EXPECT_EQ(field->text(), "张三");
  EXPECT_EQ(field->format().color, 0x112233u);

  // Only an empty text brings the placeholder back; blanks stay.
  field->setText("  ");
  rt.stage.setFocus(field.get());
  rt.stage.setFocus(nullptr);
  EXPECT_EQ(field->text(), "  ");

  // A typed text equal to the placeholder is emptied at the next focus like the placeholder itself.
  field->setText("输入昵称");
  rt.stage.setFocus(field.get());
  // The placeholder is recognised by its text and not by a separate flag, so equal text typed by
  // the player is cleared too.
  EXPECT_EQ(field->text(), "");
}

TEST_F(ToolkitTest, FadeRunsFromTransparentToExactlyOpaque) {
  auto view = rectShape(10, 10);
  // Twenty steps of 50 ms each: a fade lasts 1000 ms and every step adds 1 / 20 = 0.05 to the
  // alpha.
  Zfate fate(50, 20, view);
  rt.advance(2000);
  EXPECT_DOUBLE_EQ(view->alpha(), 1);  // the first run leaves the alpha alone

  fate.changeFate();
  EXPECT_DOUBLE_EQ(view->alpha(), 0);
  rt.advance(50);
  EXPECT_NEAR(view->alpha(), 0.05, 1e-9);
  rt.advance(450);
  EXPECT_NEAR(view->alpha(), 0.5, 1e-9);
  rt.advance(500);
  // Compared exactly, since twenty additions of 0.05 need not land on 1 in floating point and the
  // last step has to end there all the same.
  EXPECT_EQ(view->alpha(), 1.0);
  rt.advance(500);
  EXPECT_EQ(view->alpha(), 1.0);

  // Each call starts again from 0, also in the middle of a fade.
  fate.changeFate();
  rt.advance(100);
  fate.changeFate();
  EXPECT_DOUBLE_EQ(view->alpha(), 0);
  // Counted from the second call. Were the two steps of the interrupted fade still counted, the
  // view would be opaque after 900 ms.
  rt.advance(999);
  EXPECT_LT(view->alpha(), 1.0);
  rt.advance(1);
  EXPECT_EQ(view->alpha(), 1.0);
}

TEST_F(ToolkitTest, SlipPaneIsPlacedSizedAndDraggedAlongItsContent) {
  auto pane = std::make_shared<ZslipPane>();
  // The content is 500 wide and the window 200, which leaves 300 to scroll sideways and, with
  // equal heights, nothing up and down.
  pane->setSource(rectShape(500, 100));
  rt.stage.addChild(pane);
  // The scroll type decides which axis gets the step of 4; the other one is set to 0.
  EXPECT_EQ(Zcommon::setSlip(*pane, Zconfig::SCROLL_TYPE.hor, 10, 20, 200, 100), 0);
  EXPECT_EQ(pane->x(), 10);
  EXPECT_EQ(pane->y(), 20);
  EXPECT_EQ(pane->paneWidth(), 200);
  EXPECT_EQ(pane->horizontalLineScrollSize, 4);
  EXPECT_EQ(pane->horizontalPageScrollSize, 4);
  EXPECT_EQ(pane->verticalLineScrollSize, 0);
  EXPECT_EQ(pane->verticalPageScrollSize, 0);
  EXPECT_TRUE(pane->scrollDrag);
  EXPECT_TRUE(pane->visible());
  EXPECT_EQ(pane->getBounds(nullptr), (rt::Rect{10, 20, 200, 100}));

  rt.stage.pointerDown(150, 50);
  rt.stage.pointerMove(90, 55);
  // The content follows the finger: moving left from 150 to 90 scrolls forward by 60.
  EXPECT_EQ(pane->horizontalScrollPosition(), 60);
  EXPECT_EQ(pane->verticalScrollPosition(), 0);  // the content is no taller than the window
  rt.stage.pointerMove(-400, 50);                // beyond the end: held at the last position
  // The distance from the press would be 150 + 400 = 550, but the range ends at 500 - 200 = 300.
  EXPECT_EQ(pane->horizontalScrollPosition(), 300);
  rt.stage.pointerUp(-400, 50);
  // After the release a move must not drag any more, so the position stays.
  rt.stage.pointerMove(500, 50);
  EXPECT_EQ(pane->horizontalScrollPosition(), 300);

  // Using the same pane for the other direction has to clear the steps of the first, or it would
  // scroll both ways.
  Zcommon::setSlip(*pane, Zconfig::SCROLL_TYPE.ver, 0, 0, 200, 100);
  EXPECT_EQ(pane->verticalLineScrollSize, 4);
  EXPECT_EQ(pane->horizontalLineScrollSize, 0);
}

// The limits follow the argument type: signed sums stop at either end, and unsigned ones at 0 or
// at their maximum instead of wrapping round.
TEST(Saturate, SumsProductsAndConversionsStopAtTheLimitsOfTheirType) {
  constexpr int32_t hi = INT32_MAX, lo = INT32_MIN;
  EXPECT_EQ(zsat::add(2, 3), 5);
  EXPECT_EQ(zsat::add(hi, 1), hi);
  EXPECT_EQ(zsat::add(lo, -1), lo);
  EXPECT_EQ(zsat::add(UINT32_MAX, 1u), UINT32_MAX);
  EXPECT_EQ(zsat::sub(lo, 1), lo);
  EXPECT_EQ(zsat::sub(hi, -1), hi);
  EXPECT_EQ(zsat::sub(0u, 1u), 0u);
  EXPECT_EQ(zsat::mul(-4, 5), -20);
  // The true product is 5000000000, above the 32-bit limit of 2147483647.
  EXPECT_EQ(zsat::mul(500000000, 10), hi);
  EXPECT_EQ(zsat::mul(-500000000, 10), lo);
  // The positive counterpart of the lowest value is one larger than the highest, so even this
  // product has to be held.
  EXPECT_EQ(zsat::mul(lo, -1), hi);
  EXPECT_EQ(zsat::mul(INT64_MAX, int64_t{2}), INT64_MAX);
  // Conversion cuts towards zero, so -2.9 becomes -2 and not -3.
  EXPECT_EQ(zsat::toInt<int32_t>(-2.9), -2);
  EXPECT_EQ(zsat::toInt<int32_t>(1.66667e10), hi);
  EXPECT_EQ(zsat::toInt<int32_t>(-1e300), lo);
  // A value that is not a number fails every range comparison and needs its own case, with 0 as
  // the result.
  EXPECT_EQ(zsat::toInt<int32_t>(std::nan("")), 0);
  // The largest 64-bit value is about 9.22e18, so 9.3e18 is just past it; converting it with a
  // plain cast would be undefined.
  EXPECT_EQ(zsat::toInt<int64_t>(9.3e18), INT64_MAX);
  EXPECT_EQ(zsat::toInt<int64_t>(-9.3e18), INT64_MIN);
  EXPECT_EQ(zsat::toInt<uint32_t>(-5.0), 0u);
}
