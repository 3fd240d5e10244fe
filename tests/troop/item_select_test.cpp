// The item box strip on its own: its boxes and range, pictures and their alphas, the automatic tap of the
// selected seat's picture, taps on empty boxes and lock boxes, dragging and the arrows, and a render after
// clearAll.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZReaveMaterial2/ZItemSelect.h"
#include "ZTroop2/ZTroop2Hero.h"
#include "ZTroop2/ZTroop2Model.h"
#include "ZTroop2/ZTroop2View.h"
#include "common/ZTips.h"
#include "common/ZslipPane.h"
#include "config/Zconfig.h"
#include "guide/guide_fixture.h"
#include "runtime/artwork.h"

namespace {

class ItemSelect : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    ZTroop2Hero::removeAll();
    ZTroop2View::getInstance().heroInTroop = nullptr;
  }

  // A strip on the stage whose callback notes "id" or "id*" (with a picture) for every call.
  std::unique_ptr<ZItemSelect> strip(int locks, ZItemSelect::Arrows arrows = ZItemSelect::Arrows::Off) {
    auto s = std::make_unique<ZItemSelect>(
        locks, arrows,
        [this](const ZItemSelect::Entry& e, const auto& picture) {
          calls.push_back(std::to_string(e.id) + (picture ? "*" : ""));
        },
        ZTroop2View::selectedSeatPlace);
    Zconfig::gameStage()->addChild(s->view());
    return s;
  }

  // Entries with the given picture names (empty for none) and ids 1, 2, ...
  std::vector<ZItemSelect::Entry> entries(const std::vector<std::string>& names) {
    std::vector<ZItemSelect::Entry> out;
    for (const auto& n : names) {
      out.push_back({.className = "hero", .imgName = n, .id = int(out.size()) + 1});
      if (!n.empty()) servePicture("hero", n, 80, 60);
    }
    return out;
  }

  static std::vector<double> alphas(const ZItemSelect& s) {
    std::vector<double> out;
    for (const auto& box : s.boxes())
      if (auto p = ZItemSelect::pictureOf(*box)) out.push_back(p->alpha());
    return out;
  }

  std::vector<std::string> calls;
};

TEST_F(ItemSelect, BoxesLockBoxesAndTheRangeOfTheRow) {
  const struct {
    int locks, boxes, entries;
    double minX;
  } cases[] = {
      {1, 6, 6, -360},  // six seats and one lock box: seven boxes
      {0, 4, 4, 0},     // four books: the row cannot move
      {1, 3, 3, 0},
      {0, 6, 2, -240},  // more boxes than entries
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxes);
    auto s = strip(c.locks);
    s->render(entries(std::vector<std::string>(std::size_t(c.entries), "")), c.boxes);
    ASSERT_EQ(int(s->boxes().size()), c.boxes + c.locks);
    for (std::size_t i = 0; i < s->boxes().size(); ++i) EXPECT_EQ(s->boxes()[i]->x(), 120.0 * double(i));
    EXPECT_EQ(s->boxes().back()->name, c.locks ? "lockBox" : "itemBox" + std::to_string(c.boxes));
    EXPECT_EQ(s->minX(), c.minX);
    EXPECT_EQ(s->maxX(), 0);
  }
  // The window shows four boxes.
  auto s = strip(1);
  EXPECT_EQ(s->scroll->paneWidth(), 4 * 120 + 4);
  EXPECT_EQ(s->scroll->paneHeight(), 120);
  EXPECT_EQ(s->scroll->x(), 79);
}

TEST_F(ItemSelect, DraggingAndTheArrowsKeepTheRowInItsRange) {
  auto s = strip(1, ZItemSelect::Arrows::On);
  s->render(entries({"", "", "", "", "", ""}), 6);
  auto& row = s->boxRow();
  const auto at = row.localToGlobal({130, 60});
  rt.stage.pointerDown(at.x, at.y);
  rt.stage.pointerMove(at.x - 200, at.y + 40);
  EXPECT_EQ(row.x(), -200);
  EXPECT_EQ(row.y(), 0);
  rt.stage.pointerMove(at.x - 900, at.y);
  EXPECT_EQ(row.x(), -360);
  rt.stage.pointerUp(at.x - 900, at.y);
  rt.stage.pointerMove(at.x, at.y);
  EXPECT_EQ(row.x(), -360);

  // The left arrow moves the row right 10 pixels a frame while pressed, never past 0.
  auto& left = rt::child<rt::DisplayObject>(*s->view(), "btnLeft");
  const auto b = left.getBounds(nullptr);
  rt.stage.pointerDown(b.x + 5, b.y + 5);
  frames(3);
  EXPECT_EQ(row.x(), -330);
  frames(50);
  EXPECT_EQ(row.x(), 0);
  rt.stage.pointerUp(b.x + 5, b.y + 5);
  auto& right = rt::child<rt::DisplayObject>(*s->view(), "btnRight");
  const auto r = right.getBounds(nullptr);
  rt.stage.pointerDown(r.x + 5, r.y + 5);
  frames(2);
  rt.stage.pointerUp(r.x + 5, r.y + 5);
  frames(5);
  EXPECT_EQ(row.x(), -20);

  // Without arrows, they do nothing.
  auto still = strip(1);
  still->render(entries({"", "", "", "", "", ""}), 6);
  tap(rt::child<rt::DisplayObject>(*still->view(), "btnRight"));
  frames(5);
  EXPECT_EQ(still->boxRow().x(), 0);
}

TEST_F(ItemSelect, ThePictureOfTheSelectedSeatIsTappedWhenItArrives) {
  auto s = strip(1);
  s->render(entries({"a.png", "b.png", "c.png"}), 3);
  EXPECT_TRUE(calls.empty());
  rt.fetcher.deliver();
  // No seat selected: the first entry's picture, once; it is centred in its box.
  EXPECT_EQ(calls, std::vector<std::string>{"1*"});
  EXPECT_EQ(alphas(*s), (std::vector<double>{1, 0.4, 0.4}));
  const auto p = ZItemSelect::pictureOf(*s->boxes()[1]);
  EXPECT_EQ(p->x(), 20);
  EXPECT_EQ(p->y(), 30);

  // With seat 2 selected on the troop screen, the second entry's picture is tapped.
  ZTroop2View::getInstance().heroInTroop = ZTroop2Hero::create(2, 0, 0, 0, 0, 0);
  calls.clear();
  s->clearAll();
  s->render(entries({"a.png", "b.png", "c.png"}), 3);
  rt.fetcher.deliver();
  EXPECT_EQ(calls, std::vector<std::string>{"2*"});
  EXPECT_EQ(alphas(*s), (std::vector<double>{0.4, 1, 0.4}));

  // Without the automatic tap nothing is tapped; neither when the selected entry has no picture.
  calls.clear();
  s->clearAll();
  s->render(entries({"a.png", "b.png"}), 2, ZItemSelect::AutoTap::Off);
  rt.fetcher.deliver();
  s->clearAll();
  s->render(entries({"a.png", "", "c.png"}), 3);
  rt.fetcher.deliver();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(alphas(*s), (std::vector<double>{0.4, 0.4}));
}

TEST_F(ItemSelect, TapsOnBoxesWithAndWithoutPictures) {
  auto s = strip(0);
  const auto list = entries({"a.png", "", "c.png"});
  rt.fetcher.files.erase(Zcommon::getResourceUrl("hero", "c.png"));  // a failed load
  s->render(list, 5, ZItemSelect::AutoTap::Off);
  rt.fetcher.deliver();
  tap(*s->boxes()[0]);
  EXPECT_EQ(alphas(*s), (std::vector<double>{1}));
  // An empty picture name, a failed picture and boxes without entries: the entry and nothing, alphas kept.
  for (int i = 1; i < 5; ++i) tap(*s->boxes()[std::size_t(i)]);
  EXPECT_EQ(calls, (std::vector<std::string>{"1*", "2", "3"}));
  EXPECT_EQ(alphas(*s), (std::vector<double>{1}));
}

TEST_F(ItemSelect, ABoxTapTellsTheGuideStepSix) {
  ZsockBusiness::handleMsg("2022|0");
  for (int step = 2; step <= 5; ++step) control().doBenginnerGuild(step);
  ASSERT_EQ(model().getNowGuild(), 6);
  auto s = strip(1);
  s->render(entries({""}), 1);
  tap(*s->boxes()[0]);
  EXPECT_EQ(calls, std::vector<std::string>{"1"});
  EXPECT_EQ(model().getNowGuild(), 7);
}

TEST_F(ItemSelect, ALockBoxClicksAndShowsTheUnlockCondition) {
  enableClickSound();
  auto s = strip(1);
  s->render(entries({"", ""}), 2);
  // Before the server said how, nothing shows.
  tap(*s->boxes()[2]);
  EXPECT_EQ(clickSounds(), 1);
  EXPECT_EQ(ZTips::getInstance().msg(), "");
  ZsockBusiness::handleMsg("4006|0|<font color=\"#FF9900\">20级</font>解锁");
  tap(*s->boxes()[2]);
  EXPECT_EQ(clickSounds(), 2);
  EXPECT_EQ(ZTips::getInstance().msg(), "<font color=\"#FF9900\">20级</font>解锁");
  EXPECT_TRUE(calls.empty());
}

TEST_F(ItemSelect, ARenderAfterClearAllKeepsNothingOfTheFormerOne) {
  auto s = strip(1);
  s->render(entries({"a.png", "b.png"}), 2);
  // The pictures of the first render arrive after clearAll: dropped, and no tap.
  s->clearAll();
  s->render(entries({"", "", ""}), 3);
  rt.fetcher.deliver();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(s->boxRow().numChildren(), 4);
  EXPECT_TRUE(alphas(*s).empty());
  for (const auto& box : s->boxes()) EXPECT_EQ(box->parent(), &s->boxRow());
  EXPECT_EQ(s->minX(), 0);
}

}  // namespace
