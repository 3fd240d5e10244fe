#pragma once
// The fixture of the settings and platform tests: the main interface fixture with a server row and a session
// whose messages reach the dispatcher, and the settings screen opened with what its first showing costs (the
// first requests and sounds of every screen it hides) forgotten.

#include <string>
#include <utility>

#include "ZSettings2/ZSettings2View.h"
#include "config/ZconfigGame.h"
#include "data/Zprototype.h"
#include "mainui/mainui_fixture.h"
#include "sockBusiness/ZsockBusiness.h"
#include "user/ZLogin.h"

class SettingsTest : public MainUiTest {
 protected:
  void SetUp() override {
    MainUiTest::SetUp();
    ASSERT_EQ(
        Zprototype::makeRecords("ZserverPrototype",
                                R"([{"id":1,"name":"一区","ip":"127.0.0.1","port":9100,"policy_file_port":843}])"),
        1);
    ZLogin::getInstance().curServerId = 1;
    Zconfig::testUin = "100000001";
    Zconfig::testSessionId = "t";
    // A platform without an adapter: the first connection's login is the test account's, which needs nothing.
    Zconfig::platformId = ZconfigGame::platform.qihu.id;
    ZsockBusiness::connectToServer();
    rt.socket()->acceptConnect();
    rt.socket()->written.clear();
  }
  void TearDown() override {
    ZsockBusiness::isFirstLogin = true;
    MainUiTest::TearDown();
  }

  /// Shows the settings screen and forgets the requests and sounds of its first showing.
  void open() {
    ZSettings2View::getInstance().show();
    rt.socket()->written.clear();
    _clicksBefore = clickSounds();
  }
  /// The click sounds since open().
  int clicks() const { return clickSounds() - _clicksBefore; }
  /// Every request written since the last call, whole (code and fields).
  std::string written() { return std::exchange(rt.socket()->written, {}); }
  /// A server message as the socket receives it.
  void receive(const std::string& text) {
    rt.socket()->inject(std::string(text.size() < 10    ? "000"
                                    : text.size() < 100 ? "00"
                                                        : "0") +
                        std::to_string(text.size()) + text + '\0');
  }

 private:
  int _clicksBefore = 0;
};
