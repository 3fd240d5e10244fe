#pragma once
// The fixture of the main interface tests: a test runtime whose stage holds the root container, a connected
// session whose requests are recorded, the click sound, and taps by a finger or by code.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ZEvent/ZEvent.h"
#include "ZSettings2/ZSettings2Model.h"
#include "ZinitLoading.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "runtime/display.h"
#include "support/requests.h"
#include "support/test_runtime.h"

class MainUiTest : public ::testing::Test {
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

  /// The server codes of the requests written since the last call, in order.
  std::vector<std::string> requests() {
    std::vector<std::string> codes;
    for (const auto& text : ztest::takeRequests(*rt.socket())) codes.push_back(text.substr(0, text.find('|')));
    return codes;
  }

  /// Runs the start-up loader to its end with the click sound (every other file fails), and switches effects
  /// on, as the settings push after the login does.
  void enableClickSound() {
    rt.fetcher.files[Zcommon::getResourceUrl("mp3", Zconfig::SE_BTN_CLK)] = "ID3";
    auto& loader = ZinitLoading::getInstance().loader;
    loader.start();
    for (int i = 0; i < 100 && !loader.isFinished(); ++i) rt.fetcher.deliver();
    ASSERT_TRUE(loader.has(Zconfig::SE_BTN_CLK));
    ZSettings2Model::getInstance().isOpenEffect = 1;
  }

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

  /// A press by code: the shared pointer-down event dispatched on the object.
  static void press(rt::DisplayObject& o) { o.dispatchEvent(ZEvent::getInstance().getMouseEventDown()); }

  /// Advances the clock by whole display frames.
  void frames(int n) { rt.advance(int64_t(n) * 1000 / rt.scheduler.framesPerSecond() + 1); }

  rt::test::TestRuntime rt;
};
