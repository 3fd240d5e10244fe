// The daily login reward board: the board push and its seats, the lamps, the draws a tap asks for, the opening
// answer with its fade, the reveal one second after the last draw, the pictures on the faces, the close button
// and the moves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZCard2/ZcardModelInterface.h"
#include "ZCard2/ZcardView2.h"
#include "ZloginReward/ZloginRewardModel.h"
#include "ZloginReward/ZloginRewardView.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/pictures.h"

namespace {

using Fields = std::vector<std::string>;

// A board of nine seats: seat n holds a good, a hero or an item in turn; the seats listed in open are open.
Fields board(int left, std::vector<int> open = {}) {
  Fields f{"0", std::to_string(left) + "`3"};
  for (int n = 1; n <= 9; ++n) {
    const int kind = (n - 1) % 3 + 1;
    const int id = kind == 1 ? 11 : kind == 2 ? 22 : 33;
    const bool isOpen = std::find(open.begin(), open.end(), n) != open.end();
    f.push_back(std::to_string(n) + "`" + std::to_string(kind) + "`" + std::to_string(id) + "`" + (isOpen ? "1" : "0"));
  }
  return f;
}

class LoginReward : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    enableClickSound();
    // Made at the main frame's first hideAll, before any board arrives.
    (void)view();
  }
  static ZloginRewardModel& model() { return ZloginRewardModel::getInstance(); }
  static ZloginRewardView& view() { return ZloginRewardView::getInstance(); }
  static std::vector<int> lamps() {
    return {view().lamp(1).currentFrame(), view().lamp(2).currentFrame(), view().lamp(3).currentFrame()};
  }
  static std::vector<int> faceUp() {
    std::vector<int> seats;
    for (int n = 1; n <= 9; ++n)
      if (view().card(n).face()->visible()) seats.push_back(n);
    return seats;
  }
  void open(int left, int seat) {
    model().openLoginReward({"0", std::to_string(left) + "`3", std::to_string(seat) + "`1`11`1"});
  }
};

TEST_F(LoginReward, TheBoardIsCreatedHiddenWithLitLampsAndCardsInTheirGrid) {
  EXPECT_FALSE(view().view()->visible());
  EXPECT_EQ(lamps(), (std::vector<int>{1, 1, 1}));
  struct Case {
    int seat;
    double x, y;
  };
  for (const Case& c : std::vector<Case>{{1, 116.05, 313.8},
                                         {2, 267.05, 313.8},
                                         {3, 418.05, 313.8},
                                         {4, 116.05, 458.05},
                                         {6, 418.05, 458.05},
                                         {7, 116.05, 602.3},
                                         {9, 418.05, 602.3}}) {
    EXPECT_DOUBLE_EQ(view().card(c.seat).view()->x(), c.x) << c.seat;
    EXPECT_DOUBLE_EQ(view().card(c.seat).view()->y(), c.y) << c.seat;
    EXPECT_EQ(view().card(c.seat).seatId(), c.seat);
  }
  EXPECT_TRUE(faceUp().empty());
}

TEST_F(LoginReward, APushWithDrawsShowsTheBoardOnTopAndOneWithoutShowsNothing) {
  model().initZloginRewardModel(board(0));
  EXPECT_FALSE(view().view()->visible());
  EXPECT_EQ(model().getModelArr().size(), 9u);  // the model still takes the board
  EXPECT_EQ(model().getCanRewardNum(), 0);

  model().initZloginRewardModel(board(2, {5}));
  EXPECT_TRUE(view().view()->visible());
  EXPECT_EQ(view().view()->parent(), Zconfig::gameStage().get());
  EXPECT_EQ(Zconfig::gameStage()->getChildAt(Zconfig::gameStage()->numChildren() - 1), view().view().get());
  EXPECT_EQ(model().getTotalRewardNum(), 3);
  const auto& seat5 = *model().getModelArr()[4];
  EXPECT_EQ(seat5.seatId, 5);
  EXPECT_EQ(seat5.moduleId, Zconfig::LOGIN_REWARD_MODULE_ID_HERO);
  EXPECT_EQ(seat5.rewardId, 22);
  EXPECT_EQ(seat5.isSelect, 1);
  // A seat open in the push shows its face at once, without a fade.
  EXPECT_EQ(faceUp(), (std::vector<int>{5}));
  EXPECT_DOUBLE_EQ(view().card(5).face()->alpha(), 1);
}

TEST_F(LoginReward, LampsFollowTheDrawsLeft) {
  struct Case {
    int left;
    std::vector<int> frames;
  };
  for (const Case& c : std::vector<Case>{{5, {1, 1, 1}}, {3, {1, 1, 1}}, {2, {1, 1, 2}}, {1, {1, 2, 2}}}) {
    model().initZloginRewardModel(board(c.left));
    EXPECT_EQ(lamps(), c.frames) << c.left;
  }
  for (const Case& c : std::vector<Case>{{2, {1, 1, 2}}, {0, {2, 2, 2}}, {-1, {2, 2, 2}}}) {
    open(c.left, 1);
    EXPECT_EQ(lamps(), c.frames) << c.left;
  }
}

TEST_F(LoginReward, TappingAFaceDownCardAsksForItsSeatEachTime) {
  model().initZloginRewardModel(board(3));
  requests();
  press(*view().card(4).view());
  press(*view().card(4).view());  // no answer yet: asked again
  EXPECT_EQ(requests(), (std::vector<std::string>{"1601", "1601"}));
  EXPECT_TRUE(faceUp().empty());
  EXPECT_EQ(clickSounds(), 2);
  // The seat number is the request's one field.
  press(*view().card(9).view());
  EXPECT_NE(rt.socket()->written.find("1601|9"), std::string::npos);
}

TEST_F(LoginReward, TwoDrawsThenTheRestFadeOpenOneSecondAfterTheLast) {
  model().initZloginRewardModel(board(2, {}));
  EXPECT_EQ(lamps(), (std::vector<int>{1, 1, 2}));

  open(1, 3);
  EXPECT_EQ(lamps(), (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(model().getOpenCardSeatId(), 3);
  EXPECT_EQ(model().getModelArr()[2]->isSelect, 1);
  EXPECT_EQ(faceUp(), (std::vector<int>{3}));
  EXPECT_DOUBLE_EQ(view().card(3).face()->alpha(), 0);  // the fade starts from transparent
  rt.advance(20 * 50 + 5);
  EXPECT_DOUBLE_EQ(view().card(3).face()->alpha(), 1);
  rt.advance(5000);
  EXPECT_EQ(faceUp(), (std::vector<int>{3}));  // draws left: no reveal

  open(0, 7);
  EXPECT_EQ(lamps(), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(faceUp(), (std::vector<int>{3, 7}));
  rt.advance(990);
  EXPECT_EQ(faceUp(), (std::vector<int>{3, 7}));
  rt.advance(20);
  EXPECT_EQ(faceUp(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_DOUBLE_EQ(view().card(5).face()->alpha(), 0);
  EXPECT_DOUBLE_EQ(view().card(3).face()->alpha(), 1);  // the ones already open are not faded again
  rt.advance(1100);
  for (int n = 1; n <= 9; ++n) EXPECT_DOUBLE_EQ(view().card(n).face()->alpha(), 1) << n;
}

TEST_F(LoginReward, AnswersThatOpenNothing) {
  // Before any board: nothing to open, also after the reveal wait.
  open(0, 2);
  rt.advance(1500);
  EXPECT_TRUE(faceUp().empty());
  EXPECT_EQ(model().getOpenCardSeatId(), 0);

  model().initZloginRewardModel(board(3));
  for (const char* rec : {"0`1`11`1", "10`1`11`1", "x`1`11`1", "-3`1`11`1"}) {
    model().openLoginReward({"0", "2`3", rec});
    EXPECT_TRUE(faceUp().empty()) << rec;
    EXPECT_EQ(model().getOpenCardSeatId(), 0) << rec;
  }
  // A refused opening never reaches the model: the board stays as it was.
  ZsockBusiness::handleMsg("1601|-16002");
  EXPECT_TRUE(faceUp().empty());
  EXPECT_EQ(model().getCanRewardNum(), 2);
}

TEST_F(LoginReward, TheDispatcherCarriesTheBoardAndTheOpening) {
  std::string push = "1600";
  for (const auto& f : board(1)) push += "|" + f;
  ZsockBusiness::handleMsg(push);
  EXPECT_TRUE(view().view()->visible());
  ZsockBusiness::handleMsg("1601|0|0`3|6`3`33`1");
  EXPECT_EQ(faceUp(), (std::vector<int>{6}));
  EXPECT_EQ(model().getModelArr()[5]->moduleId, Zconfig::LOGIN_REWARD_MODULE_ID_ITEM);
}

TEST_F(LoginReward, FacesCarryTheRewardPicturesCentredAndANewBoardReplacesThem) {
  ASSERT_EQ(Zprototype::makeRecords("ZgoodPrototype", R"([{"goodId":11,"goodImg":"dan.png"}])"), 1);
  ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", R"([{"hid":22,"heroImage":"h22.png"}])"), 1);
  ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", R"([{"itemId":33,"img":"i33.png"}])"), 1);
  rt.fetcher.files[Zcommon::getResourceUrl("good", "s_dan.png")] = ztest::pngBytes(40, 30);
  rt.fetcher.files[Zcommon::getResourceUrl("hero", "h22.png")] = ztest::pngBytes(100, 120);
  rt.fetcher.files[Zcommon::getResourceUrl("itemCardSmall", "i33.png")] = ztest::pngBytes(60, 60);

  model().initZloginRewardModel(board(3));
  for (int i = 0; i < 20; ++i) rt.fetcher.deliver();
  struct Case {
    int seat;
    double w, h;
  };
  for (const Case& c : std::vector<Case>{{1, 40, 30}, {2, 100, 120}, {3, 60, 60}, {9, 60, 60}}) {
    const auto& pic = view().card(c.seat).picture();
    ASSERT_NE(pic, nullptr) << c.seat;
    EXPECT_EQ(pic->parent(), view().card(c.seat).face().get());
    const auto& face = *view().card(c.seat).face();
    EXPECT_DOUBLE_EQ(pic->x(), (face.width() - c.w) / 2) << c.seat;
    EXPECT_DOUBLE_EQ(pic->y(), (face.height() - c.h) / 2) << c.seat;
  }
  const std::size_t children = view().card(1).face()->numChildren();

  // A second board puts its own pictures in place of the first ones; a seat whose reward has no record or
  // whose picture fails keeps an empty face.
  Fields second = board(3);
  second[2] = "1`1`999`0";
  model().initZloginRewardModel(second);
  model().initZloginRewardModel(board(3));
  for (int i = 0; i < 20; ++i) rt.fetcher.deliver();
  EXPECT_EQ(view().card(1).face()->numChildren(), children);
  EXPECT_EQ(view().card(2).face()->numChildren(), children);
}

TEST_F(LoginReward, TappingAFaceUpCardShowsItsRewardAndAsksNothing) {
  ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", R"([{"hid":22,"heroName":"关羽","heroImage":"h22.png"}])"), 1);
  ASSERT_EQ(Zprototype::makeRecords("ZitemPrototype", R"([{"itemId":33,"name":"青釭剑","img":"i33.png"}])"), 1);
  model().initZloginRewardModel(board(3, {1, 2, 3}));
  requests();
  struct Case {
    int seat;
    int showType;
    int prototypeId;
  };
  for (const Case& c : std::vector<Case>{{2, Zconfig::CARD_LIST_SHOW, 22}, {3, Zconfig::CARD_LIST_ITEM_SHOW, 33}}) {
    press(*view().card(c.seat).view());
    EXPECT_EQ(ZcardView2::getInstance().getShowType(), c.showType) << c.seat;
    ASSERT_NE(ZcardView2::getInstance().card(), nullptr) << c.seat;
    EXPECT_EQ(ZcardView2::getInstance().card()->getPrototypeId(), c.prototypeId) << c.seat;
  }
  // A good goes to the good popup, which shows itself only in the mall module; nothing is asked of the server.
  press(*view().card(1).view());
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(clickSounds(), 3);
}

TEST_F(LoginReward, TheCloseButtonHidesTheBoardAndTheNextBoardWithDrawsBringsItBack) {
  model().initZloginRewardModel(board(1));
  press(view().closeBtn());
  EXPECT_FALSE(view().view()->visible());
  EXPECT_EQ(clickSounds(), 1);
  model().initZloginRewardModel(board(0));
  EXPECT_FALSE(view().view()->visible());
  model().initZloginRewardModel(board(1));
  EXPECT_TRUE(view().view()->visible());
}

TEST_F(LoginReward, MovesOutAndInOnce) {
  const double x = view().view()->x();
  view().moveOut();
  view().moveOut();
  EXPECT_DOUBLE_EQ(view().view()->x(), x + Zconfig::moveOutOffsetX);
  view().moveIn();
  view().moveIn();
  EXPECT_DOUBLE_EQ(view().view()->x(), x);
  view().hide();
  EXPECT_FALSE(view().view()->visible());
}

}  // namespace
