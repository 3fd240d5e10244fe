#pragma once
// The fixture of the main interface tests: the toolkit's fixture with a connected session whose requests are
// recorded, and presses by code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZEvent/ZEvent.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "runtime/display.h"
#include "support/requests.h"
#include "support/test_runtime.h"
#include "toolkit/toolkit_fixture.h"

class MainUiTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    Zsock::getSock().connectSrv();
    rt.socket()->acceptConnect();
    rt.socket()->written.clear();
  }

  /// The server codes of the requests written since the last call, in order.
  std::vector<std::string> requests() {
    std::vector<std::string> codes;
    for (const auto& text : ztest::takeRequests(*rt.socket())) codes.push_back(text.substr(0, text.find('|')));
    return codes;
  }

  /// A press by code: the shared pointer-down event dispatched on the object.
  static void press(rt::DisplayObject& o) { o.dispatchEvent(ZEvent::getInstance().getMouseEventDown()); }

  /// Advances the clock by whole display frames.
  void frames(int n) { rt.advance(int64_t(n) * 1000 / rt.scheduler.framesPerSecond() + 1); }
};
