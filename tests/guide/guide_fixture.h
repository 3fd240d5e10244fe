#pragma once
// The fixture of the beginner guide tests: a test runtime whose stage holds the root container, a connected
// session whose requests are recorded, and the guide's three singletons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "ZbenginnerGuild/ZbeginnerGuildModel.h"
#include "ZbenginnerGuild/ZbeginnerGuildView.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "runtime/display.h"
#include "sockBusiness/ZsockBusiness.h"
#include "support/requests.h"
#include "support/test_runtime.h"

class GuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.stage.addChild(Zconfig::gameStage());
    Zconfig::realStage = &rt.stage;
    Zsock::getSock().connectSrv();
    rt.socket()->acceptConnect();
    rt.socket()->written.clear();
  }
  void TearDown() override {
    Zconfig::realStage = nullptr;
    Zconfig::gameStage()->removeFromParent();
  }

  /// The requests written since the last call, whole (code and fields), in order.
  std::vector<std::string> requests() {
    return ztest::takeRequests(*rt.socket());
  }

  static ZbeginnerGuildModel& model() { return ZbeginnerGuildModel::getInstance(); }
  static ZbeginnerGuildControl& control() { return ZbeginnerGuildControl::getInstance(); }
  static ZbeginnerGuildView& view() { return ZbeginnerGuildView::getInstance(); }

  /// True while the overlay's mask is in the root container.
  static bool overlayUp() { return view().maskSprite()->parent() == Zconfig::gameStage().get(); }

  /// The hole the mask cuts, as (x, y, radius); all -1 when the mask draws no circle.
  static std::vector<double> hole() {
    for (const auto& c : view().maskSprite()->graphics().commands()) {
      if (c.kind == rt::Graphics::Cmd::Circle) return {c.a, c.b, c.c};
    }
    return {-1, -1, -1};
  }

  /// How many circles the mask draws.
  static int holes() {
    int n = 0;
    for (const auto& c : view().maskSprite()->graphics().commands()) n += c.kind == rt::Graphics::Cmd::Circle;
    return n;
  }

  rt::test::TestRuntime rt;
};
