// The module menu: what each button's handler does, the level gate of fragment plunder, presses by code and
// the re-opening of the current module.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZAlert/ZAlert.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2Controller.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMall2/ZMall2Controller.h"
#include "ZUserInfo2/ZUserInfo2View.h"
#include "ZcustomEvent2/ZcustomEvent.h"
#include "common/ZProcessing.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"

namespace {

class Menu : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    enableClickSound();
    _c += ZMall2Controller::getInstance().on(ZcustomEvent::SHOW, [this](rt::Event&) { ++mallShows; });
    // As after a login: the frame, then the home screen, which puts the frame above the backdrop.
    ZMainUi2View::getInstance().show();
    ZHome2View::getInstance().show();
  }

  ZMainUi2View::ModuleMenu& menu() { return ZMainUi2View::getInstance().moduleMenu; }

  /// The names of the lit menu buttons.
  std::vector<std::string> lit() {
    std::vector<std::string> out;
    for (const auto& b : menu().buttons())
      if (rt::child<rt::DisplayObject>(*b, "bg").alpha() == 1) out.push_back(b->name);
    return out;
  }

  static int currModule() { return ZMainUi2Model::getInstance().currModule; }
  static bool busy() { return ZProcessing::getInstance().dotsRunning(); }

  int mallShows = 0;

 private:
  rt::Connections _c;
};

TEST_F(Menu, EachButtonMarksItsModuleLightsItselfPlaysTheClickAndOpensItsScreen) {
  ZmeModel::getInstance().setUserLevel(10, ZmeModel::Repaint::No);
  const auto& m = Zconfig::moduleList;
  struct Case {
    std::shared_ptr<rt::Container> button;
    int module;
    bool busyAfter;  // the screens built take the busy overlay away; those not built yet leave it up
  };
  const std::vector<Case> cases = {
      {menu().btnQuest, m.quest, false},         {menu().btnBook, m.reaveMaterial, false},
      {menu().btnReaveItem, m.reaveItem, false}, {menu().btnTroop, m.troop, false},
      {menu().btnMall, m.mall, false},           {menu().btnHome, m.home, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button->name);
    ZProcessing::getInstance().hide();
    const int sounds = clickSounds();
    const int shows = mallShows;
    tap(*c.button);
    EXPECT_EQ(currModule(), c.module);
    EXPECT_EQ(lit(), std::vector<std::string>{c.button->name});
    // At least the handler's own click: hiding every screen also hides the alert, which clicks too.
    EXPECT_GT(clickSounds(), sounds);
    EXPECT_EQ(busy(), c.busyAfter);
    EXPECT_EQ(mallShows, shows + (c.module == m.mall ? 1 : 0));
  }
  EXPECT_TRUE(ZHome2View::getInstance().view()->visible());
}

TEST_F(Menu, FragmentPlunderWaitsForLevelTen) {
  auto& alert = ZAlert::getInstance();
  ZMainUi2Controller::getInstance().clkReaveItem();
  ZProcessing::getInstance().hide();

  ZmeModel::getInstance().setUserLevel(9, ZmeModel::Repaint::No);
  const int sounds = clickSounds();
  tap(*menu().btnBook);
  EXPECT_EQ(clickSounds(), sounds + 1);
  EXPECT_TRUE(alert.view().visible());
  EXPECT_EQ(alert.content(), ZconfigLang::REAVE_MATERIAL_LV_ERR);
  EXPECT_FALSE(busy());
  EXPECT_EQ(currModule(), Zconfig::moduleList.reaveItem);
  EXPECT_EQ(lit(), std::vector<std::string>{"btnReaveItem"});

  ZmeModel::getInstance().setUserLevel(10, ZmeModel::Repaint::No);
  tap(*menu().btnBook);
  EXPECT_EQ(currModule(), Zconfig::moduleList.reaveMaterial);
  EXPECT_EQ(lit(), std::vector<std::string>{"btnBook"});
}

TEST_F(Menu, APressByCodeDoesWhatATapDoes) {
  const int sounds = clickSounds();
  press(*menu().btnQuest);
  // The task screen takes the busy overlay away, and hiding every screen clicks once more for the alert.
  EXPECT_FALSE(busy());
  EXPECT_EQ(clickSounds(), sounds + 2);
  EXPECT_EQ(lit(), std::vector<std::string>{"btnQuest"});
  EXPECT_EQ(currModule(), Zconfig::moduleList.quest);

  ZHome2View::getInstance().hide();
  press(*menu().btnHome);
  EXPECT_FALSE(busy());
  EXPECT_GT(clickSounds(), sounds + 2);
  EXPECT_EQ(lit(), std::vector<std::string>{"btnHome"});
  EXPECT_EQ(currModule(), Zconfig::moduleList.home);
  EXPECT_TRUE(ZHome2View::getInstance().view()->visible());
}

TEST_F(Menu, ShowCurrModuleOpensTheCurrentModuleAgain) {
  ZMainUi2Model::getInstance().currModule = Zconfig::moduleList.mall;
  ZMainUi2View::getInstance().showCurrModule();
  EXPECT_EQ(mallShows, 1);
  // The mall screen took away the busy overlay of the mall button.
  EXPECT_FALSE(busy());
  EXPECT_EQ(lit(), std::vector<std::string>{"btnMall"});

  // A value that names no module opens nothing.
  ZProcessing::getInstance().hide();
  const int sounds = clickSounds();
  ZMainUi2Model::getInstance().currModule = 0;
  ZMainUi2View::getInstance().showCurrModule();
  EXPECT_EQ(clickSounds(), sounds);
  EXPECT_FALSE(busy());
  EXPECT_EQ(mallShows, 1);
}

TEST_F(Menu, TheInfoBarOpensThePanelWithoutChangingTheModule) {
  ZMainUi2Controller::getInstance().clkTroop();
  ZProcessing::getInstance().hide();
  const int sounds = clickSounds();
  ZMainUi2View::getInstance().showUserInfo();
  tap(rt::child<rt::DisplayObject>(ZMainUi2View::getInstance().userInfo(), "bg"));
  // The info bar has no click of its own: the one sound is the alert's hide within the panel's hideAll.
  EXPECT_EQ(clickSounds(), sounds + 1);
  EXPECT_TRUE(ZUserInfo2View::getInstance().view()->visible());
  EXPECT_FALSE(busy());
  EXPECT_EQ(currModule(), Zconfig::moduleList.troop);
  EXPECT_EQ(lit(), std::vector<std::string>{"btnTroop"});
}

}  // namespace
