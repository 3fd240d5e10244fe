// The own-account login dialog and the adapters of the platforms without an SDK here: the dialog's showing and
// hiding, the login it sends, the fields that the re-login then carries on each platform, and the nd and xiaomi
// adapters that do nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZJoin91.h"
#include "ZJoinXiaomi.h"
#include "ZJoinZorvik/ZJoinLogin.h"
#include "ZJoinZorvik/ZJoinZorvik.h"
#include "common/ZProcessing.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "common/Ztool.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZsrvCode.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/store.h"
#include "settings/settings_fixture.h"
#include "sockBusiness/ZsockBusiness.h"
#include "user/ZLogin.h"

namespace {

class JoinLogin : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Zconfig::platformId = ZconfigGame::platform.desktop.id;
  }
  static ZJoinLogin& dialog() { return ZJoinLogin::getInstance(); }
  static rt::DisplayObject& btnOk() { return rt::child<rt::DisplayObject>(*dialog().view(), "btnOk"); }
  static std::string login(const std::string& account, const std::string& password, int platformId) {
    return Zsock::makeFrame(ZsrvCode::LOGIN_AND_REG, {account, password, std::to_string(platformId)});
  }
  /// The player types into both fields and presses the button.
  void typeAndPress(const std::string& account, const std::string& password) {
    ASSERT_NE(dialog().accountInput(), nullptr);
    dialog().accountInput()->typeText(account);
    dialog().password().typeText(password);
    tap(btnOk());
  }
};

TEST_F(JoinLogin, ShowsOverTheMaskWithANewEmptyAccountInputAtItsPlaceEachTime) {
  ZJoinZorvik::getInstance().showLogin();
  const auto& root = *Zconfig::gameStage();
  EXPECT_EQ(root.getChildAt(root.numChildren() - 1), dialog().view().get());
  EXPECT_TRUE(dialog().view()->visible());
  EXPECT_TRUE(Ztool::mask()->visible());
  EXPECT_EQ(dialog().view()->x(), (640 - dialog().view()->width()) / 2);
  EXPECT_EQ(dialog().view()->y(), (960 - dialog().view()->height()) / 2);

  rt::TextField* input = dialog().accountInput();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->textKind(), rt::TextKind::Input);
  EXPECT_EQ(input->text(), "");
  const rt::Rect box = input->globalBox();
  EXPECT_EQ(box, (rt::Rect{237, 387, 291, 59}));
  EXPECT_EQ(input->format().size, 40);
  EXPECT_EQ(input->format().color, 0xFFFFFFu);
  EXPECT_TRUE(dialog().password().displayAsPassword());
  EXPECT_EQ(dialog().password().textKind(), rt::TextKind::Input);

  input->typeText("first");
  dialog().hide();
  EXPECT_FALSE(dialog().view()->visible());
  EXPECT_FALSE(Ztool::mask()->visible());
  EXPECT_EQ(dialog().accountInput(), nullptr);
  // The hidden dialog dropped its input (input points at freed memory now): none is left in the view.
  auto accountInputs = [&] {
    int n = 0;
    for (const auto& c : dialog().view()->children()) n += c->name == "account";
    return n;
  };
  EXPECT_EQ(accountInputs(), 0);

  dialog().show();
  ASSERT_NE(dialog().accountInput(), nullptr);
  EXPECT_EQ(dialog().accountInput()->text(), "");
  EXPECT_EQ(accountInputs(), 1);
}

TEST_F(JoinLogin, SendsTheAccountAndPasswordWithoutSeparatorsAndKeepsTheAccountName) {
  enableClickSound();
  dialog().show();
  typeAndPress("zor|vik`^~", "p|a`s^s~");
  EXPECT_EQ(written(), login("zorvik", "pass", 2));
  EXPECT_EQ(dialog().accountName, "zorvik");
  EXPECT_EQ(clickSounds(), 1);
  EXPECT_TRUE(ZProcessing::getInstance().dotsRunning());
  // The typed texts stay for another try, and each press sends again.
  EXPECT_EQ(dialog().accountInput()->text(), "zor|vik`^~");
  tap(btnOk());
  EXPECT_EQ(written(), login("zorvik", "pass", 2));
  // The password is kept in its field only: nothing of it reaches the store.
  for (const auto& [key, value] : Zcommon::getSo().all()) {
    EXPECT_EQ(value.find("pass"), std::string::npos) << key;
    EXPECT_EQ(value.find("s^s"), std::string::npos) << key;
  }
}

TEST_F(JoinLogin, EmptyFieldsAreSentAsTwoEmptyFieldsBeforeThePlatform) {
  dialog().show();
  dialog().accountName = "earlier";
  tap(btnOk());
  EXPECT_EQ(written(), login("", "", 2));
  EXPECT_EQ(dialog().accountName, "");
}

class OwnAccountPlatforms : public JoinLogin, public testing::WithParamInterface<int> {};

// The first connection shows the dialog on every own-account platform; its login, and the re-login of a later
// connection, carry the typed account and password with the platform's id.
TEST_P(OwnAccountPlatforms, TheFirstConnectionShowsTheDialogAndALaterOneLogsInAgainWithItsTexts) {
  const int platformId = GetParam();
  Zconfig::platformId = platformId;
  Zsock::getSock().close();
  ZsockBusiness::isFirstLogin = true;
  ZsockBusiness::connectToServer();
  rt::test::MemorySocket& s = *rt.socket();
  s.acceptConnect();
  EXPECT_EQ(s.written, "");
  ASSERT_TRUE(dialog().view()->visible());
  typeAndPress("hero~1", "se|cret");
  EXPECT_EQ(std::exchange(s.written, {}), login("hero1", "secret", platformId));

  // Logged in: the game starts, which hides the dialog; the connection drops and stands again.
  ZmeModel::getInstance().nick = "逍遥子";
  dialog().hide();
  ZLogin::getInstance().view()->setVisible(false);
  s.serverClose();
  Zsock::getSock().connectSrv();
  rt.socket()->acceptConnect();
  EXPECT_EQ(rt.socket()->written,
            Zsock::makeFrame(ZsrvCode::RECONNECT, {"hero1", "secret", std::to_string(platformId)}));
}

INSTANTIATE_TEST_SUITE_P(Platforms, OwnAccountPlatforms,
                         testing::Values(ZconfigGame::platform.desktop.id, ZconfigGame::platform.official_app.id,
                                         ZconfigGame::platform.amazon.id));

TEST_F(JoinLogin, OnTheNdAndXiaomiPlatformsTheFirstConnectionSendsNothingAndTheAdaptersGiveNoAccount) {
  for (int platformId : {ZconfigGame::platform.nd.id, ZconfigGame::platform.xiaomi.id}) {
    Zconfig::platformId = platformId;
    Zsock::getSock().close();
    ZsockBusiness::isFirstLogin = true;
    ZsockBusiness::connectToServer();
    rt.socket()->acceptConnect();
    EXPECT_EQ(rt.socket()->written, "") << platformId;
    EXPECT_FALSE(dialog().view()->visible()) << platformId;
  }
  auto& nd = ZJoin91::getInstance();
  nd.init(1, "key");
  nd.chkUpdate();
  nd.ndPause();
  nd.login();
  nd.ndToolBar();
  nd.goToPay("serial", 3);
  nd.logout();
  nd.ndExit();
  nd.go91platform();
  nd.enterBBS();
  nd.enterFeedBack();
  EXPECT_EQ(nd.get91Uin(), "");
  EXPECT_EQ(nd.getSessionId(), "");
  auto& xiaomi = ZJoinXiaomi::getInstance();
  xiaomi.init(1, "key");
  xiaomi.login();
  xiaomi.goToPay("serial", 3);
  EXPECT_EQ(xiaomi.getUid(), 0);
  EXPECT_EQ(rt.socket()->written, "");
  EXPECT_TRUE(rt.app.openedUrls.empty());
}

}  // namespace
