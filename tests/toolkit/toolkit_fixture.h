#pragma once
// The fixture of the toolkit tests: a test runtime whose stage holds the root container, and helpers for
// pictures, taps and the click sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ZSettings2/ZSettings2Model.h"
#include "ZinitLoading.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "runtime/display.h"
#include "support/pictures.h"
#include "support/test_runtime.h"

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.stage.addChild(Zconfig::gameStage());
    Zconfig::realStage = &rt.stage;
  }
  void TearDown() override {
    Zconfig::realStage = nullptr;
    Zconfig::gameStage()->removeFromParent();
  }

  /// Serves a PNG under the local address of category and file.
  void servePicture(const std::string& category, const std::string& file, int w, int h) {
    rt.fetcher.files[Zcommon::getResourceUrl(category, file)] = ztest::pngBytes(w, h);
  }

  /// Runs the start-up loader to its end with the click sound and the mask picture (every other file fails),
  /// and switches effects on, as the settings push after the login does.
  void enableClickSound() {
    rt.fetcher.files[Zcommon::getResourceUrl("mp3", Zconfig::SE_BTN_CLK)] = "ID3";
    servePicture("common", "zhezhao.png", 640, 960);
    auto& loader = ZinitLoading::getInstance().loader;
    loader.start();
    for (int i = 0; i < 100 && !loader.isFinished(); ++i) rt.fetcher.deliver();
    ASSERT_TRUE(loader.isFinished());
    ASSERT_TRUE(loader.has(Zconfig::SE_BTN_CLK));
    ZSettings2Model::getInstance().isOpenEffect = 1;
  }

  /// How many click sounds were played.
  int clickSounds() const {
    const auto& h = rt.sound.history();
    return int(std::count(h.begin(), h.end(), std::string("effect:") + Zconfig::SE_BTN_CLK));
  }

  /// A finger's tap at the centre of an object: down and up on the stage.
  void tap(const rt::DisplayObject& o) {
    auto b = o.getBounds(nullptr);
    rt.stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    rt.stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
  }

  rt::test::TestRuntime rt;
};
