// The fight playback and its result: the teams picked from the fight's troops, the simple movie and the card
// flight, the result shown once both the fight's answer and the end of the playback are in (in either order,
// with the animation on or off), the playback ending by itself when its pictures fail, and the result buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ZBattle2/ZBattle2Model.h"
#include "ZBattle2/ZBattle2Result.h"
#include "ZBattle2/ZBattle2View.h"
#include "ZBattlePreview2/ZBattlePreview2View.h"
#include "ZReaveItem2/ZReaveItem2Model.h"
#include "data/ZheroPrototype.h"
#include "data/Zprototype.h"
#include "fight/fight_fixture.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// A side of the troops message: five values before the units, then one unit a value.
std::string side(const std::string& nick, const std::vector<int>& hids) {
  std::string s = "0`" + nick + "`12`900`0";
  for (int hid : hids) s += "`" + std::to_string(hid) + "^300^普^0^0";
  return s;
}

std::string troops(const std::vector<int>& atk = {201, 202, 203}, const std::vector<int>& def = {204, 205}) {
  return "5004|0|" + side("逍遥子", atk) + "|" + side("敌", def);
}

class Battle : public FightTest {
 protected:
  static ZBattle2Result& result() { return ZBattle2Result::getInstance(); }
  static bool resultShown() { return result().view()->visible(); }
  static std::string resultText(const char* name) { return rt::child<rt::TextField>(*result().view(), name).text(); }
  static ZBattle2View& playback() { return ZBattle2View::getInstance(); }
  static const ZBattle2Model& teams() { return ZBattle2Model::getInstance(); }
  static std::vector<int> hids(const std::vector<ZBattle2Unit>& team) {
    std::vector<int> out;
    for (const auto& u : team) out.push_back(u.hid);
    return out;
  }
  /// The player's fight starts as the preview's OK starts it.
  void fight() {
    ZReaveItem2Model::getInstance().setPuid(77);
    ZBattlePreview2View::getInstance().show(1);
    clickOn(*ZBattlePreview2View::getInstance().view(), "btnOk");
    EXPECT_EQ(texts(), (std::vector<std::string>{"5003|77"}));
  }
};

TEST_F(Battle, EachTeamHoldsAtMostThreeOfItsUnitsPickedAtRandom) {
  std::vector<std::string> atk = {"1^10^真^1^0", "2^20", "3", "4", "5", "6"};
  std::vector<std::string> def = {"7^70^神^0^1", "x^y"};
  ZBattle2Model::getInstance().update(atk, def);
  const auto a = hids(teams().atkTeam);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(std::set<int>(a.begin(), a.end()).size(), 3u);
  for (int hid : a) EXPECT_TRUE(hid >= 1 && hid <= 6) << hid;
  const auto d = hids(teams().defTeam);
  EXPECT_EQ(std::multiset<int>(d.begin(), d.end()), (std::multiset<int>{7, 0, 0}));
  const auto seven = std::find_if(teams().defTeam.begin(), teams().defTeam.end(), [](auto& u) { return u.hid == 7; });
  EXPECT_EQ(seven->apOrDef, 70);
  EXPECT_EQ(seven->turnName, "神");
  EXPECT_EQ(seven->whetherBeenRestraint, 1);
  // A later fight with fewer units clears the slots it does not fill.
  std::vector<std::string> one = {"9"}, none;
  ZBattle2Model::getInstance().update(one, none);
  EXPECT_EQ(hids(teams().atkTeam), (std::vector<int>{9, 0, 0}));
  EXPECT_EQ(hids(teams().defTeam), (std::vector<int>{0, 0, 0}));
}

TEST_F(Battle, TheResultTellsAWinOrALoss) {
  result().ready(1, 0, 20, 3, 35, 4);
  EXPECT_EQ(resultText("txtTitle"), "战斗失败");
  EXPECT_EQ(resultText("txtDesc"), "你被打败，小有损失~");
  EXPECT_EQ(resultText("txtExp"), "+20");
  EXPECT_EQ(resultText("txtMoney"), "-35");
  EXPECT_FALSE(resultShown());
  EXPECT_TRUE(result().needShow());
  result().ready(2, 1, 30, 3, 80, 4);
  EXPECT_EQ(resultText("txtTitle"), "战斗胜利");
  EXPECT_EQ(resultText("txtDesc"), "击败对手，满载而归~");
  EXPECT_EQ(resultText("txtMoney"), "+80");
  EXPECT_EQ(result().type, 2);
  // An unknown kind changes nothing.
  result().ready(3, 0, 1, 0, 1, 0);
  EXPECT_EQ(result().type, 2);
  EXPECT_EQ(resultText("txtTitle"), "战斗胜利");
}

TEST_F(Battle, TheResultShowsOnceBothTheAnswerAndTheEndAreIn) {
  struct Case {
    const char* name;
    bool movie;
    bool answerFirst;
  };
  const std::vector<Case> cases = {
      {"animation off, answer first", false, true},
      {"animation off, troops first", false, false},
      {"animation on, answer first", true, true},
      {"animation on, troops first", true, false},
  };
  serveMovie();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    animation(c.movie);
    fight();
    if (c.answerFirst) ZsockBusiness::handleMsg("5003|0|0|20|0|35|0");
    ZsockBusiness::handleMsg(troops());
    deliver();
    EXPECT_EQ(frameOut(), c.movie);
    if (c.movie) {
      EXPECT_FALSE(resultShown());
      rt.advance(ZBattle2View::SLIDE_MS + 50);
      EXPECT_FALSE(frameOut());
      EXPECT_FALSE(playback().background()->visible());
      EXPECT_TRUE(playback().actors().empty());
    }
    EXPECT_EQ(resultShown(), c.answerFirst);
    if (!c.answerFirst) ZsockBusiness::handleMsg("5003|0|0|20|0|35|0");
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(resultText("txtMoney"), "-35");
    clickOn(*result().view(), "btnClose");
    EXPECT_FALSE(resultShown());
  }
}

TEST_F(Battle, ANewFightForgetsWhatAnEarlierOneLeft) {
  animation(false);
  // The first fight's answer comes without its troops; the second fight's troops must not show it.
  fight();
  ZsockBusiness::handleMsg("5003|0|1|20|0|80|0");
  fight();
  ZsockBusiness::handleMsg(troops());
  EXPECT_FALSE(resultShown());
  ZsockBusiness::handleMsg("5003|0|0|5|0|9|0");
  EXPECT_TRUE(resultShown());
  EXPECT_EQ(resultText("txtMoney"), "-9");
  result().hide();
  // The troops of a fight whose answer never comes leave an end that the next fight's answer does not take.
  fight();
  ZsockBusiness::handleMsg(troops());
  fight();
  ZsockBusiness::handleMsg("5003|0|0|5|0|9|0");
  EXPECT_FALSE(resultShown());
  // A result shows once only.
  ZsockBusiness::handleMsg(troops());
  EXPECT_TRUE(resultShown());
  result().hide();
  ZsockBusiness::handleMsg(troops());
  EXPECT_FALSE(resultShown());
}

TEST_F(Battle, TheSimpleMovieSlidesTheHalvesInAndFadesVsAboveThem) {
  serveMovie();
  animation(true);
  fight();
  ZsockBusiness::handleMsg("5003|0|1|20|0|80|0");
  ZsockBusiness::handleMsg(troops());
  deliver();
  ASSERT_EQ(playback().actors().size(), 3u);
  auto* left = rt::findByName(*Zconfig::gameStage(), "left.png");
  auto* right = rt::findByName(*Zconfig::gameStage(), "right.png");
  auto* vs = rt::findByName(*Zconfig::gameStage(), "vs.png");
  ASSERT_TRUE(left && right && vs);
  EXPECT_DOUBLE_EQ(left->x(), -320);
  EXPECT_DOUBLE_EQ(right->x(), 960);
  EXPECT_DOUBLE_EQ(vs->x(), (640 - 200) / 2.0);
  EXPECT_DOUBLE_EQ(vs->alpha(), 0);
  EXPECT_TRUE(playback().background()->visible());
  rt.advance(1000);
  EXPECT_GT(left->x(), -320);
  EXPECT_LT(right->x(), 960);
  // Frames come every 33 ms: by the second one after the delay the fade is past 1.
  rt.advance(70);
  EXPECT_DOUBLE_EQ(vs->alpha(), 1);
  // At the start of its fade "VS" is raised above the halves.
  const auto& stage = *Zconfig::gameStage();
  EXPECT_GT(stage.getChildIndex(vs), stage.getChildIndex(right));
  EXPECT_FALSE(resultShown());
  rt.advance(1000);
  EXPECT_TRUE(playback().actors().empty());
  EXPECT_EQ(rt::findByName(stage, "vs.png"), nullptr);
  EXPECT_FALSE(frameOut());
  EXPECT_TRUE(resultShown());
  // The dialog stands above the frame.
  EXPECT_GT(stage.getChildIndex(result().view().get()), stage.getChildIndex(ZMainUi2View::getInstance().view().get()));
}

TEST_F(Battle, APlaybackWhosePicturesFailEndsByItself) {
  animation(true);
  fight();
  ZsockBusiness::handleMsg("5003|0|0|20|0|35|0");
  ZsockBusiness::handleMsg(troops());
  deliver();
  EXPECT_TRUE(playback().actors().empty());
  EXPECT_TRUE(frameOut());
  rt.advance(ZBattle2View::SLIDE_MS + ZBattle2View::END_GRACE_MS - 100);
  EXPECT_TRUE(frameOut());
  EXPECT_FALSE(resultShown());
  rt.advance(200);
  EXPECT_FALSE(frameOut());
  EXPECT_TRUE(resultShown());
  EXPECT_FALSE(playback().background()->visible());
}

TEST_F(Battle, TheCardFlightEndsWhenTheFirstCardLands) {
  Zconfig::gameType = 1;
  ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", R"([
    {"hid": 201, "heroName": "凌霜", "heroImage": "h1.png"}, {"hid": 202, "heroName": "夜枭", "heroImage": "h2.png"},
    {"hid": 204, "heroName": "铁壁", "heroImage": "h4.png"}])"),
            3);
  for (const char* f : {"h1.png", "h2.png", "h4.png"}) servePicture("card", f, 320, 400);
  animation(true);
  fight();
  ZsockBusiness::handleMsg(troops({201, 202}, {204}));
  deliver();
  ASSERT_EQ(playback().actors().size(), 3u);
  std::vector<std::pair<double, double>> starts;
  for (const auto& card : playback().actors()) starts.emplace_back(card->x(), card->y());
  std::sort(starts.begin(), starts.end());
  // Game type 1: a third of the stage apart, 15 above; attackers from -5, the defender from 325.
  const double third = 960.0 / 3;
  EXPECT_EQ(starts, (std::vector<std::pair<double, double>>{{-5, -15}, {-5, third - 15}, {325, -15}}));
  rt.advance(ZBattle2View::CARD_DELAY_MS + 155 * 1000 / 120 - 50);
  EXPECT_TRUE(frameOut());
  auto card = playback().actors().front();
  rt.advance(100);
  EXPECT_FALSE(frameOut());
  EXPECT_EQ(card->parent(), nullptr);
  // The answer after the landing shows at once.
  ZsockBusiness::handleMsg("5003|0|1|20|0|80|0");
  EXPECT_TRUE(resultShown());
  ZheroPrototype::heroPrototypePool.clear();
}

TEST_F(Battle, AttackAgainFightsTheSameTargetWithoutThePreview) {
  enableClickSound();
  animation(false);
  fight();
  ZsockBusiness::handleMsg("5003|0|0|20|0|35|0");
  ZsockBusiness::handleMsg(troops());
  ASSERT_TRUE(resultShown());
  clickOn(*result().view(), "btnAtkAgain");
  EXPECT_EQ(texts(), (std::vector<std::string>{"5003|77"}));
  EXPECT_FALSE(resultShown());
  EXPECT_FALSE(ZBattlePreview2View::getInstance().view()->visible());
  // The again button starts a new fight: the troops alone show nothing.
  ZsockBusiness::handleMsg(troops());
  EXPECT_FALSE(resultShown());
}

TEST_F(Battle, AFailedTroopsMessageStartsNoPlayback) {
  animation(true);
  ZsockBusiness::handleMsg("5004|-70004|" + side("a", {1}) + "|" + side("b", {2}));
  EXPECT_FALSE(frameOut());
  ZsockBusiness::handleMsg("5004|0");
  EXPECT_TRUE(frameOut());
  EXPECT_EQ(hids(teams().atkTeam), (std::vector<int>{0, 0, 0}));
}

}  // namespace
