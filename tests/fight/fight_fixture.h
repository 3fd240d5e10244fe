#pragma once
// The fixture of the fight tests: a logged-in player in the main frame with a connected session, the battle
// pictures served, and presses by click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZMainUi2/ZMainUi2View.h"
#include "ZSettings2/ZSettings2View.h"
#include "config/Zconfig.h"
#include "mainui/mainui_fixture.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/display.h"
#include "support/requests.h"

class FightTest : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ZmeModel::getInstance().nick = "逍遥子";
    ZMainUi2View::getInstance().show();
    (void)requests();
  }
  void TearDown() override {
    Zconfig::gameType = 2;
    MainUiTest::TearDown();
  }

  /// Serves the three pictures of the simple movie.
  void serveMovie() {
    servePicture("battle", "left.png", 640, 960);
    servePicture("battle", "right.png", 640, 960);
    servePicture("battle", "vs.png", 200, 200);
  }

  /// Lets the loader deliver what it was asked for.
  void deliver() {
    for (int i = 0; i < 10 && rt.fetcher.deliver() > 0;) ++i;
  }

  /// A click on a named child, as the artwork's buttons take it.
  static void clickOn(const rt::DisplayObject& root, const std::string& name) {
    rt::Event e(rt::ev::Click, true);
    rt::findByName(root, name)->dispatchEvent(e);
  }

  static bool frameOut() { return ZMainUi2View::getInstance().view()->x() >= Zconfig::moveOutOffsetX; }

  static void animation(bool on) {
    if (on) ZSettings2View::getInstance().openBattleMovie();
    else ZSettings2View::getInstance().closeBattleMovie();
  }

  /// The texts ("code|fields") of the requests written since the last call.
  std::vector<std::string> texts() { return ztest::takeRequests(*rt.socket()); }
};
