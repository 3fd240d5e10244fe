// The card catalogue: the tabs from the table, the pushes that fill them and their order, the opening on the
// first tab, tab taps, the pooled tiles with their pictures and alpha, the tile taps, and the restraint-skill
// popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZCard2/ZcardView2.h"
#include "ZCardList2/ZCardList2Model.h"
#include "ZCardList2/ZCardList2View.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZresSkill/ZresSkillView.h"
#include "catalogue/catalogue_fixture.h"
#include "common/ZProcessing.h"
#include "runtime/artwork.h"
#include "scroll/Scroll.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

using Fields = std::vector<std::string>;

ZCardList2Model& model() { return ZCardList2Model::getInstance(); }
ZCardList2View& screen() { return ZCardList2View::getInstance(); }

/// The tab of that row id.
const ZcardListModelOne& tab(int id) {
  for (const auto& t : model().vecTitleModel)
    if (t->id() == id) return *t;
  throw std::out_of_range("no tab " + std::to_string(id));
}

std::vector<std::string> ids(const ZcardListModelOne& t) {
  std::vector<std::string> out;
  for (const auto& e : t.oneArr.value()) out.push_back(e.id);
  return out;
}

/// The prototype ids of the tiles the grid shows, in grid order.
std::vector<int> gridIds() {
  std::vector<int> out;
  for (const auto& tile : screen().tiles())
    if (tile->view()->parent() == &screen().grid()) out.push_back(tile->getPrototypeId());
  return out;
}

/// The row ids of the tab buttons that show their selected look.
std::vector<int> selectedTabs() {
  std::vector<int> out;
  for (const auto& b : screen().titleViewArr)
    if (b->isFront()) out.push_back(b->titleModelOne->id());
  return out;
}

}  // namespace

class Catalogue : public CatalogueTest {};

TEST_F(Catalogue, TabsFollowTheTableByIdAndEachPushFillsTheFirstTabOfItsCode) {
  std::vector<int> order;
  for (const auto& t : model().vecTitleModel) order.push_back(t->id());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 11, 14, 20, 30, 40}));
  for (const auto& t : model().vecTitleModel) EXPECT_FALSE(t->oneArr.has_value()) << t->id();

  // Tabs 1 and 40 both carry 1303: the first by id takes it. The dispatcher hands the push over as it came.
  ZsockBusiness::handleMsg("1303|0|201`1|202`0");
  EXPECT_EQ(ids(tab(1)), (std::vector<std::string>{"201", "202"}));
  EXPECT_FALSE(tab(40).oneArr.has_value());
  const auto& first = tab(1).oneArr->front();
  EXPECT_EQ(first.isOpen, "1");
  EXPECT_EQ(first.star, 3);

  // A later push replaces the list; one with no entries leaves it empty.
  ZsockBusiness::handleMsg("1303|0|203`1");
  EXPECT_EQ(ids(tab(1)), (std::vector<std::string>{"203"}));
  model().initCardListModel(1303, {"0"});
  ASSERT_TRUE(tab(1).oneArr.has_value());
  EXPECT_TRUE(tab(1).oneArr->empty());

  // A code no tab carries changes nothing.
  model().initCardListModel(1306, {"0", "502`1"});
  for (const auto& t : model().vecTitleModel) {
    if (t->id() != 1) {
      EXPECT_FALSE(t->oneArr.has_value()) << t->id();
    }
  }
}

TEST_F(Catalogue, EntriesAreSortedByStarExceptRestraintSkillsAndTheSecondGameTypesHeroes) {
  struct Case {
    int gameType;
    unsigned code;
    int tabId;
    Fields entries;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      // Heroes 201 and 203 have 3 stars, 202 has 4.
      {Zconfig::gameList.zandor, 1304, 2, {"201`1", "202`1", "203`0"}, {"201", "202", "203"}},
      {Zconfig::gameList.zbrisel, 1304, 2, {"201`1", "202`1", "203`0"}, {"202", "201", "203"}},
      // Items 504 (1 star), 502 (2), 501 (3), 505 (4); an id the table lacks counts no star.
      {Zconfig::gameList.zandor,
       1305,
       11,
       {"504`1", "999`1", "501`0", "505`1", "502`1"},
       {"505", "501", "502", "504", "999"}},
      {Zconfig::gameList.zbrisel, 1305, 11, {"504`1", "501`0", "505`1"}, {"505", "501", "504"}},
      {Zconfig::gameList.zbrisel, 1309, 20, {"31`1", "30`0"}, {"31", "30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game type " << c.gameType << ", code " << c.code);
    Zconfig::gameType = c.gameType;
    Fields fields{"0"};
    fields.insert(fields.end(), c.entries.begin(), c.entries.end());
    model().initCardListModel(c.code, fields);
    EXPECT_EQ(ids(tab(c.tabId)), c.order);
  }
  EXPECT_EQ(tab(20).oneArr->front().star, 1);
}

TEST_F(Catalogue, BadPushesLeaveTheScreenEmptyOrAsItWasAndNeverFail) {
  // Entries without their flag, numbers that are none and empty fields: empty fields are no cards, the rest
  // draw as tiles of whatever their ids name.
  ZsockBusiness::handleMsg("1305|0|501|abc`x||`1");
  EXPECT_EQ(ids(tab(11)), (std::vector<std::string>{"501", "abc", ""}));
  ZsockBusiness::handleMsg("1311|0|501`1");  // no such tab anywhere
  ZsockBusiness::handleMsg("1310|0|7`1");    // a tab of an unknown table type
  ZProcessing::getInstance().show();
  screen().enterCardList();
  EXPECT_EQ(ZProcessing::getInstance().box().parent(), nullptr);
  EXPECT_TRUE(gridIds().empty());  // the first tab's push has not come
  click(*screen().titleViewArr[2]->view());
  EXPECT_EQ(gridIds(), (std::vector<int>{501, 0, 0}));
  EXPECT_EQ(screen().tiles()[1]->cardName().text(), "");
  click(*screen().tiles()[1]->view());  // a display card of no row
  click(*screen().titleViewArr[5]->view());
  EXPECT_EQ(gridIds(), (std::vector<int>{7}));
  click(*screen().tiles()[0]->view());  // a tile of an unknown table type opens nothing
  EXPECT_EQ(screen().tiles()[0]->pictureUrl(), "");
}

TEST_F(Catalogue, OpeningShowsTheScreenInTheFrameOnItsFirstTabAndReopeningKeepsTheGrid) {
  enableClickSound();
  ZsockBusiness::handleMsg("1303|0|201`1|202`0");
  EXPECT_FALSE(screen().view()->visible());
  ZMainUi2View::getInstance().show();
  ZHome2View::getInstance().show();
  press(rt::child<rt::DisplayObject>(*ZHome2View::getInstance().view(), "btnCardList"));

  EXPECT_TRUE(screen().view()->visible());
  EXPECT_FALSE(ZHome2View::getInstance().view()->visible());
  const auto& root = *Zconfig::gameStage();
  EXPECT_EQ(root.getChildIndex(screen().view().get()) + 1,
            root.getChildIndex(ZMainUi2View::getInstance().view().get()));
  EXPECT_TRUE(ZMainUi2View::getInstance().noticeBar().visible());
  EXPECT_EQ(selectedTabs(), std::vector<int>{1});
  EXPECT_EQ(gridIds(), (std::vector<int>{201, 202}));  // the second game type's heroes as the server sent them

  // A push after the grid was drawn changes nothing on it, and reopening with the first tab selected keeps it.
  ZsockBusiness::handleMsg("1303|0|203`1");
  ZHome2View::getInstance().show();
  screen().enterCardList();
  EXPECT_EQ(gridIds(), (std::vector<int>{201, 202}));
  // Another tab and back redraws it; a tab tap clicks.
  const int sounds = clickSounds();
  click(*screen().titleViewArr[1]->view());
  EXPECT_EQ(clickSounds(), sounds + 1);
  EXPECT_EQ(selectedTabs(), std::vector<int>{2});
  EXPECT_TRUE(gridIds().empty());
  screen().enterCardList();
  EXPECT_EQ(gridIds(), std::vector<int>{203});
}

TEST_F(Catalogue, TilesStandInTheGridAndTheSelectedTabAgainRedrawsNothing) {
  Fields push{"0"};
  for (int i = 0; i < 12; ++i) push.push_back("501`1");
  model().initCardListModel(1305, push);
  screen().enterCardList();
  click(*screen().titleViewArr[2]->view());
  ASSERT_EQ(gridIds().size(), 12u);
  // Five a row in the second game type, 123.95 across and 149 down from (10, 10).
  struct Spot {
    std::size_t i;
    double x, y;
  };
  for (const Spot& s : std::vector<Spot>{{0, 10, 10}, {4, 505.8, 10}, {5, 10, 159}, {11, 133.95, 308}}) {
    EXPECT_NEAR(screen().tiles()[s.i]->view()->x(), s.x, 1e-9) << s.i;
    EXPECT_NEAR(screen().tiles()[s.i]->view()->y(), s.y, 1e-9) << s.i;
  }
  // The grid's window stands below the tab strip and ends at the module menu.
  auto& grid = screen().gridScroll();
  EXPECT_DOUBLE_EQ(grid.y(), 135);
  EXPECT_DOUBLE_EQ(ZCardList2View::SCREEN_TOP + grid.y() + grid.height(), ZCardList2View::MENU_TOP);
  auto& strip = screen().titleScroll();
  EXPECT_DOUBLE_EQ(strip.x(), 17.45);
  EXPECT_DOUBLE_EQ(strip.y(), 60.1);
  EXPECT_DOUBLE_EQ(strip.width(), 3.6 * 140 + 100);
  EXPECT_DOUBLE_EQ(screen().titleViewArr[3]->view()->x(), 3 * 140);

  grid.setVerticalScrollPosition(100);
  const auto* before = screen().tiles()[0].get();
  click(*screen().titleViewArr[2]->view());
  EXPECT_DOUBLE_EQ(grid.verticalScrollPosition(), 100);
  EXPECT_EQ(screen().tiles()[0].get(), before);
  click(*screen().titleViewArr[3]->view());
  EXPECT_DOUBLE_EQ(grid.verticalScrollPosition(), 0);
  EXPECT_TRUE(gridIds().empty());
  EXPECT_EQ(screen().tiles().size(), 12u);  // kept for the next tab that needs them
}

TEST_F(Catalogue, TilePicturesAreTheLatestEntrysAtTheirAlphaAndBooksAreEnlarged) {
  const std::string sword = Zcommon::getResourceUrl("itemCardSmall", "item_501.png");
  const std::string book = Zcommon::getResourceUrl("itemCardSmall", "item_505.png");
  const std::string hero = Zcommon::getResourceUrl("hero", "hero_201.png");
  serve(sword, 80, 80);
  serve(book, 55, 56);
  serve(hero, 100, 100);
  model().initCardListModel(1305, {"0", "505`1", "501`0"});
  model().initCardListModel(1303, {"0", "201`0"});
  screen().enterCardList();
  // Back and forth before anything arrives: each tile shows only its latest entry's picture.
  click(*screen().titleViewArr[2]->view());
  click(*screen().titleViewArr[0]->view());
  deliver();
  auto& tile0 = *screen().tiles()[0];
  EXPECT_EQ(tile0.cardName().text(), "凌霜");
  auto shown = pictures(tile0.box());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->width(), 100);
  EXPECT_DOUBLE_EQ(shown[0]->alpha(), ZcardOneWrap::UNOPENED_ALPHA);  // unopened
  EXPECT_DOUBLE_EQ(shown[0]->x(), 9);                                 // centred in the 118 frame

  // The book tile, then the same tile reused for a hero: the hero's picture keeps its own size.
  click(*screen().titleViewArr[2]->view());
  deliver();
  shown = pictures(tile0.box());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_DOUBLE_EQ(shown[0]->width(), ZcardOneWrap::BOOK_WIDTH);
  EXPECT_DOUBLE_EQ(shown[0]->height(), ZcardOneWrap::BOOK_HEIGHT);
  EXPECT_DOUBLE_EQ(shown[0]->alpha(), 1);
  auto& tile1 = *screen().tiles()[1];
  ASSERT_EQ(pictures(tile1.box()).size(), 1u);
  EXPECT_DOUBLE_EQ(pictures(tile1.box())[0]->alpha(), ZcardOneWrap::UNOPENED_ALPHA);
  EXPECT_EQ(tile0.box().getChildAt(0)->name, "frame");

  click(*screen().titleViewArr[0]->view());
  deliver();
  shown = pictures(tile0.box());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_DOUBLE_EQ(shown[0]->width(), 100);
}

TEST_F(Catalogue, TileTapsOpenTheCardPopupOrTheRestraintSkillPopup) {
  model().initCardListModel(1303, {"0", "202`0"});
  model().initCardListModel(1305, {"0", "501`1"});
  model().initCardListModel(1309, {"0", "30`1"});
  screen().enterCardList();
  auto& popup = ZcardView2::getInstance();

  click(*screen().tiles()[0]->view());  // an unopened hero opens too
  ASSERT_TRUE(popup.card());
  EXPECT_TRUE(popup.view()->visible());
  EXPECT_EQ(popup.getShowType(), Zconfig::CARD_LIST_SHOW);
  EXPECT_EQ(popup.card()->getPrototypeId(), 202);
  EXPECT_EQ(popup.card()->getId(), 0);

  click(*screen().titleViewArr[2]->view());
  click(*screen().tiles()[0]->view());
  EXPECT_EQ(popup.getShowType(), Zconfig::CARD_LIST_ITEM_SHOW);
  EXPECT_EQ(popup.card()->getPrototypeId(), 501);
  EXPECT_EQ(popup.card()->getType(), Zconfig::CARD_TYPE_AP_WEAPON);

  click(*screen().titleViewArr[4]->view());
  EXPECT_EQ(screen().tiles()[0]->cardName().text(), "震慑");
  EXPECT_EQ(screen().tiles()[0]->pictureUrl(), Zcommon::getResourceUrl("resSkill", "s_rs_1.png"));
  click(*screen().tiles()[0]->view());
  auto& res = ZresSkillView::getInstance();
  EXPECT_TRUE(res.view()->visible());
  EXPECT_TRUE(screen().view()->visible());  // it lies over the catalogue
  const auto& root = *Zconfig::gameStage();
  EXPECT_EQ(root.getChildAt(root.numChildren() - 1), res.view().get());
}

TEST_F(Catalogue, TheRestraintSkillPopupListsEveryLevelAndKeepsOnlyTheCurrentPicture) {
  enableClickSound();
  const std::string large30 = Zcommon::getResourceUrl("resSkill", "l_rs_1.png");
  const std::string large31 = Zcommon::getResourceUrl("resSkill", "l_lh_1.png");
  serve(large30, 200, 180);
  serve(large31, 190, 190);
  auto& res = ZresSkillView::getInstance();
  auto text = [&](const char* name) { return rt::child<rt::TextField>(*res.view(), name).text(); };
  auto& bg = rt::child<rt::Container>(*res.view(), "bg");

  res.showZresSkillView(30);
  EXPECT_EQ(text("cardName"), "震慑");
  EXPECT_EQ(text("cardDesc"), "令敌胆寒。");
  EXPECT_EQ(text("desc"),
            "震慑·一重:削弱5%\n震慑·二重:削弱8%\n震慑·三重:削弱10%\n震慑·四重:削弱12%\n震慑·五重:削弱15%\n");
  res.showZresSkillView(31);  // before the first picture arrived
  deliver();
  auto shown = pictures(bg);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->width(), 190);
  EXPECT_DOUBLE_EQ(shown[0]->x(), 0);  // neither centred nor resized
  EXPECT_EQ(text("desc"), "连环·一重:连击\n");

  // A skill type without levels: empty texts and no picture asked for.
  const auto asked = rt.fetcher.requested.size();
  res.showZresSkillView(99);
  EXPECT_EQ(text("cardName"), "");
  EXPECT_EQ(text("desc"), "");
  EXPECT_EQ(rt.fetcher.requested.size(), asked);

  for (const char* close : {"closeBtn", "closeCenterBtn"}) {
    res.showZresSkillView(30);
    const int sounds = clickSounds();
    press(rt::child<rt::DisplayObject>(*res.view(), close));
    EXPECT_FALSE(res.view()->visible()) << close;
    EXPECT_EQ(clickSounds(), sounds + 1) << close;
  }
}

TEST_F(Catalogue, MovesOutAndBackWithTheFrame) {
  screen().enterCardList();
  const double x = screen().view()->x();
  ZMainUi2View::getInstance().moveOut();
  EXPECT_DOUBLE_EQ(screen().view()->x(), x + Zconfig::moveOutOffsetX);
  ZMainUi2View::getInstance().moveIn();
  EXPECT_DOUBLE_EQ(screen().view()->x(), x);
  ZMainUi2View::getInstance().hideAll();
  EXPECT_FALSE(screen().view()->visible());
}
