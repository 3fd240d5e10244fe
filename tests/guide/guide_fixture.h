#pragma once
// The fixture of the beginner guide tests: the main interface's fixture, with the guide's three singletons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "ZbenginnerGuild/ZbeginnerGuildModel.h"
#include "ZbenginnerGuild/ZbeginnerGuildView.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "mainui/mainui_fixture.h"
#include "sockBusiness/ZsockBusiness.h"

class GuideTest : public MainUiTest {
 protected:
  /// The requests written since the last call, whole (code and fields), in order.
  std::vector<std::string> sent() { return ztest::takeRequests(*rt.socket()); }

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
};
