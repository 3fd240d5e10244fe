// The first steps of a new player: the first-hero choice (tiles five to a row, the chosen one opaque and shown as
// a large card, the confirm button) and the nickname dialog (a new input at each showing, the request with the
// account id of the platform and the chosen hero, a refused nickname and another try with the same hero).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZCard2/ZcardInfoWrap.h"
#include "ZCard2/ZcardModelInterface.h"
#include "ZJoinUc.h"
#include "ZJoinZorvik/ZJoinLogin.h"
#include "ZNickSet/ZNickSet.h"
#include "ZloginHeroSel/ZloginHeroSelOneWrap.h"
#include "ZloginHeroSel/ZloginHeroSelView.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "runtime/artwork.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// Seven heroes; 101 and 103 have pictures of their own in the tests that serve them.
constexpr const char* HEROES = R"([
  {"hid": 101, "camp": 1, "heroName": "秦远山", "heroImage": "hero_101.png", "heroStarLv": 1, "startMinAp": 40,
   "startMaxAp": 60, "startMinDefend": 30, "startMaxDefend": 45, "desc": "少年刀客。"},
  {"hid": 102, "camp": 1, "heroName": "苏青岚", "heroImage": "hero_102.png", "heroStarLv": 3, "startMinAp": 90,
   "startMaxAp": 130, "startMinDefend": 60, "startMaxDefend": 85, "desc": "剑出如风。"},
  {"hid": 103, "camp": 2, "heroName": "石敢当", "heroImage": "hero_103.png", "heroStarLv": 2, "startMinAp": 50,
   "startMaxAp": 70, "startMinDefend": 70, "startMaxDefend": 90, "desc": "力能扛鼎。"},
  {"hid": 104, "camp": 2, "heroName": "凌霜", "heroImage": "hero_104.png", "heroStarLv": 2},
  {"hid": 105, "camp": 3, "heroName": "墨无言", "heroImage": "hero_105.png", "heroStarLv": 2},
  {"hid": 106, "camp": 3, "heroName": "白露", "heroImage": "hero_106.png", "heroStarLv": 1},
  {"hid": 107, "camp": 1, "heroName": "江寒", "heroImage": "hero_107.png", "heroStarLv": 1}
])";

class HeroSel : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ASSERT_EQ(Zprototype::makeRecords("ZheroPrototype", HEROES), 7);
    enableClickSound();
  }

  static ZloginHeroSelView& choice() { return ZloginHeroSelView::getInstance(); }
  static ZNickSet& dialog() { return ZNickSet::getInstance(); }

  // The offer of the server, as the dispatcher hands it on.
  static void offer(const std::string& message) { ZsockBusiness::handleMsg(message); }

  static std::vector<int> tileIds() {
    std::vector<int> ids;
    for (const auto& tile : choice().tiles()) ids.push_back(tile->hid());
    return ids;
  }

  static std::string faceName() {
    const auto& card = choice().face().card();
    return card ? card->getName() : std::string();
  }

  // Types a nickname into the dialog's input and taps its button; gives the requests that went out.
  std::vector<std::string> sendNick(const std::string& nick) {
    rt::TextField* input = dialog().nickInput();
    EXPECT_NE(input, nullptr);
    if (!input) return {};
    input->setText(nick);
    tap(rt::child<rt::DisplayObject>(*dialog().view(), "btnOk"));
    return ztest::takeRequests(*rt.socket());
  }
};

TEST_F(HeroSel, SevenHeroesStandFiveToARowAndTheFirstIsChosen) {
  servePicture("hero", "hero_101.png", 80, 80);
  ZProcessing::getInstance().show();
  offer("2024|0|101|102|103|104|105|106|107");

  ASSERT_EQ(tileIds(), (std::vector<int>{101, 102, 103, 104, 105, 106, 107}));
  // From (20, 65), each tile right of the one before; the sixth starts the second row 738 lower.
  const std::vector<rt::Point> places = {{20, 65}, {140, 65}, {260, 65}, {380, 65}, {500, 65}, {20, 803}, {140, 803}};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const auto& view = *choice().tiles()[i]->view();
    EXPECT_EQ(rt::Point(view.x(), view.y()), places[i]) << "tile " << i;
    EXPECT_DOUBLE_EQ(view.alpha(), i == 0 ? 1.0 : ZloginHeroSelView::UNCHOSEN_ALPHA) << "tile " << i;
  }
  EXPECT_EQ(choice().selHeroId, 101);

  // The large card: the first hero as a display card at level 1, without side text or equipment boxes.
  auto& face = *choice().face().view();
  EXPECT_TRUE(face.visible());
  EXPECT_EQ(rt::Point(face.x(), face.y()), rt::Point(105, 205));
  EXPECT_EQ(faceName(), "秦远山");
  EXPECT_EQ(choice().face().card()->getCardLv(), 1);
  EXPECT_EQ(choice().face().card()->getApDesc(), "40~60");
  EXPECT_FALSE(rt::child<rt::DisplayObject>(face, "sidebar").visible());
  EXPECT_FALSE(rt::child<rt::DisplayObject>(face, "sidebarBoxes").visible());

  // The confirm button, centred across the choice.
  const auto& confirm = choice().confirmBtn();
  EXPECT_DOUBLE_EQ(confirm.x() + confirm.width() / 2, 320);
  EXPECT_DOUBLE_EQ(confirm.y(), 702);

  // On top of the root container, and the busy overlay of the login is gone.
  const auto& root = Zconfig::gameStage();
  EXPECT_TRUE(choice().view()->visible());
  EXPECT_EQ(root->getChildAt(root->numChildren() - 1), choice().view().get());
  EXPECT_FALSE(ZProcessing::getInstance().dotsRunning());

  // Pictures: 101's arrives and is centred in its box; 102's does not exist and its box stays empty.
  for (int i = 0; i < 20; ++i) rt.fetcher.deliver();
  auto& box = choice().tiles()[0]->box();
  ASSERT_EQ(box.numChildren(), 2);
  const auto* picture = box.getChildAt(1);
  EXPECT_EQ(rt::Point(picture->x(), picture->y()), rt::Point((box.width() - 80) / 2, (box.height() - 80) / 2));
  EXPECT_EQ(choice().tiles()[1]->box().numChildren(), 1);
}

TEST_F(HeroSel, APressedTileBecomesTheChosenHero) {
  offer("2024|0|101|102|103");
  const int sounds = clickSounds();
  tap(*choice().tiles()[2]->view());
  EXPECT_EQ(choice().selHeroId, 103);
  EXPECT_EQ(faceName(), "石敢当");
  EXPECT_DOUBLE_EQ(choice().tiles()[0]->view()->alpha(), ZloginHeroSelView::UNCHOSEN_ALPHA);
  EXPECT_DOUBLE_EQ(choice().tiles()[2]->view()->alpha(), 1.0);
  EXPECT_EQ(clickSounds(), sounds + 1);

  // The chosen tile pressed again stays chosen and shows its card anew.
  tap(*choice().tiles()[2]->view());
  EXPECT_EQ(choice().selHeroId, 103);
  EXPECT_EQ(faceName(), "石敢当");
  EXPECT_DOUBLE_EQ(choice().tiles()[2]->view()->alpha(), 1.0);
  EXPECT_EQ(clickSounds(), sounds + 2);
}

TEST_F(HeroSel, ConfirmingOpensTheNicknameDialogWithANewEmptyInput) {
  offer("2024|0|101|102");
  tap(choice().confirmBtn());
  EXPECT_FALSE(choice().view()->visible());
  ASSERT_TRUE(dialog().view()->visible());
  const auto& view = *dialog().view();
  EXPECT_DOUBLE_EQ(view.x(), (640 - view.width()) / 2);
  EXPECT_DOUBLE_EQ(view.y(), (960 - view.height()) / 2);
  rt::TextField* input = dialog().nickInput();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->textKind(), rt::TextKind::Input);
  EXPECT_EQ(input->text(), "");
  EXPECT_EQ(rt::Point(input->x(), input->y()), rt::Point(181.95, 243.75));
  EXPECT_DOUBLE_EQ(input->format().size, 40);
  EXPECT_EQ(input->parent(), dialog().view().get());
}

struct PlatformCase {
  const char* what;
  int platformId;
  std::function<void()> setUp;
  std::string request;
};

TEST_F(HeroSel, TheNicknameGoesOutWithTheAccountOfThePlatformAndTheChosenHero) {
  Zconfig::testUin = "100000001";
  const auto& p = ZconfigGame::platform;
  const PlatformCase cases[] = {
      {"uc: the uc user id", p.uc.id, [] { ZJoinUc::getInstance().setUcid("800777001"); },
       "2019|800777001|逍遥子|102|3"},
      {"desktop: the own account and its password", p.desktop.id,
       [] {
         ZJoinLogin::getInstance().accountName = "zorvik";
         ZJoinLogin::getInstance().password().setText("pw|^1");
       },
       "2019|zorvik|逍遥子|102|2|pw1"},
      {"amazon: the own account too", p.amazon.id,
       [] {
         ZJoinLogin::getInstance().accountName = "amz";
         ZJoinLogin::getInstance().password().setText("");
       },
       "2019|amz|逍遥子|102|" + std::to_string(p.amazon.id) + "|"},
      {"nd: the 91 id, none in this build", p.nd.id, [] {}, "2019||逍遥子|102|1"},
      {"xiaomi: the platform user id, 0 in this build", p.xiaomi.id, [] {}, "2019|0|逍遥子|102|6"},
      {"a platform without an adapter: the test account", p.qihu.id, [] {}, "2019|100000001|逍遥子|102|7"},
  };
  for (const PlatformCase& c : cases) {
    SCOPED_TRACE(c.what);
    Zconfig::platformId = c.platformId;
    c.setUp();
    offer("2024|0|101|102");
    tap(*choice().tiles()[1]->view());
    tap(choice().confirmBtn());
    // The separators of the request text are taken out of the name.
    EXPECT_EQ(sendNick("逍|遥^子`~"), std::vector<std::string>{c.request});
    EXPECT_FALSE(dialog().view()->visible());
    EXPECT_EQ(dialog().nickInput(), nullptr);
    EXPECT_TRUE(ZProcessing::getInstance().dotsRunning());
  }
}

TEST_F(HeroSel, ARefusedNicknameBringsTheDialogBackWithTheSameHero) {
  ZJoinUc::getInstance().setUcid("800777001");
  offer("2024|0|101|102|103");
  tap(*choice().tiles()[2]->view());
  tap(choice().confirmBtn());
  ASSERT_EQ(sendNick("逍遥子").size(), 1u);

  for (const char* refusal : {"2019|-20022", "2019|-1", "2019"}) {
    SCOPED_TRACE(refusal);
    ZTips::getInstance().setMsg("");
    offer(refusal);
    // One toast, the dialog's own; the busy overlay goes.
    EXPECT_EQ(ZTips::getInstance().msg(), ZconfigLang::USER_NICK_NAME_EXISTS);
    EXPECT_FALSE(ZProcessing::getInstance().dotsRunning());
    ASSERT_TRUE(dialog().view()->visible());
    ASSERT_NE(dialog().nickInput(), nullptr);
    EXPECT_EQ(dialog().nickInput()->text(), "");
    EXPECT_FALSE(choice().view()->visible());
    EXPECT_EQ(sendNick("逍遥子二"), std::vector<std::string>{"2019|800777001|逍遥子二|103|3"});
  }
}

TEST_F(HeroSel, AnAcceptedNicknameWaitsForTheLoginResult) {
  offer("2024|0|101");
  tap(choice().confirmBtn());
  ASSERT_EQ(sendNick("逍遥子").size(), 1u);
  offer("2019|0");
  EXPECT_FALSE(dialog().view()->visible());
  EXPECT_FALSE(ZJoinLogin::getInstance().view()->visible());
  EXPECT_TRUE(ZProcessing::getInstance().dotsRunning());

  // On the desktop the dialog shows again until the login result's frame hides it, and the own-account dialog
  // closes.
  Zconfig::platformId = ZconfigGame::platform.desktop.id;
  ZJoinLogin::getInstance().show();
  offer("2019|0");
  EXPECT_TRUE(dialog().view()->visible());
  EXPECT_FALSE(ZJoinLogin::getInstance().view()->visible());
}

TEST_F(HeroSel, WithNoHeroOfferedThereIsNoCardAndNothingToConfirm) {
  // A failed offer is the dispatcher's toast only; the busy overlay goes with it.
  ZProcessing::getInstance().show();
  offer("2024|-3");
  EXPECT_FALSE(choice().view()->visible());
  EXPECT_FALSE(ZProcessing::getInstance().dotsRunning());

  for (const char* message : {"2024|0", "2024|0||abc|-3|0"}) {
    SCOPED_TRACE(message);
    ZProcessing::getInstance().show();
    offer(message);
    EXPECT_TRUE(choice().view()->visible());
    EXPECT_TRUE(choice().tiles().empty());
    EXPECT_EQ(choice().selHeroId, 0);
    EXPECT_FALSE(choice().face().view()->visible());
    EXPECT_FALSE(ZProcessing::getInstance().dotsRunning());
    EXPECT_FALSE(choice().confirmBtn().mouseEnabled);

    tap(choice().confirmBtn());
    rt::Event click(rt::ev::Click, true);
    choice().confirmBtn().dispatchEvent(click);
    EXPECT_TRUE(choice().view()->visible());
    EXPECT_FALSE(dialog().view()->visible());
  }
  // A later offer with heroes takes taps again.
  offer("2024|0|x|104");
  EXPECT_EQ(tileIds(), std::vector<int>{104});
  EXPECT_TRUE(choice().face().view()->visible());
  tap(choice().confirmBtn());
  EXPECT_TRUE(dialog().view()->visible());
}

TEST_F(HeroSel, AnOfferThatComesAgainStartsTheChoiceOver) {
  servePicture("hero", "hero_103.png", 60, 60);
  offer("2024|0|101|102|103");
  tap(*choice().tiles()[1]->view());
  tap(choice().confirmBtn());
  ASSERT_TRUE(dialog().view()->visible());

  // The connection was lost and the platform login ran again: the server offers its heroes anew, while the
  // picture asked for by the old tiles is still on its way.
  offer("2024|0|103|104");
  EXPECT_EQ(tileIds(), (std::vector<int>{103, 104}));
  EXPECT_EQ(choice().selHeroId, 103);
  EXPECT_EQ(faceName(), "石敢当");
  EXPECT_TRUE(choice().view()->visible());
  EXPECT_FALSE(dialog().view()->visible());
  EXPECT_EQ(dialog().nickInput(), nullptr);

  // Only the new tile of 103 takes its picture.
  for (int i = 0; i < 20; ++i) rt.fetcher.deliver();
  EXPECT_EQ(choice().tiles()[0]->box().numChildren(), 2);
  EXPECT_EQ(choice().tiles()[1]->box().numChildren(), 1);
}

}  // namespace
