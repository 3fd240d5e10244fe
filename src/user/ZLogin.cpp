#include "user/ZLogin.h"

#include <simdjson.h>

#include <algorithm>
#include <string_view>

#include "ZJoin91.h"
#include "ZJoinUc.h"
#include "ZJoinXiaomi.h"
#include "ZJoinZorvik/ZJoinZorvik.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"
#include "data/ZserverPrototype.h"
#include "loading/Zloading.h"
#include "loading/ZloadingView.h"
#include "me/ZmeModel.h"
#include "runtime/app.h"
#include "runtime/artwork.h"
#include "runtime/net.h"
#include "sockBusiness/ZsockBusiness.h"
#include "runtime/world.h"

namespace {

bool platformIs(const zcfg::PlatformRow& row) { return Zconfig::platformId == row.id; }

// The number of servers: their ids run from 1 to this.
int serverCount() { return int(ZserverPrototype::pool.size()); }

// A host name or IPv4 address: letters, digits, dots, hyphens and underscores, nothing that could end the host
// part of an address or start a path, query or user part.
bool isPlainHost(std::string_view host) {
  return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
  });
}

// An IPv6 address (two colons at least), which an address writes in brackets.
bool isIpv6(std::string_view host) {
  return std::count(host.begin(), host.end(), ':') >= 2 && std::all_of(host.begin(), host.end(), [](char c) {
           return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || (c >= '0' && c <= '9') || c == ':' || c == '.';
         });
}

// The "uc_flag" of the web endpoint: it tells the endpoint which of the platform's systems and parameter sets the
// session belongs to.
int ucFlag() {
  const bool debug = ZconfigGame::platform.uc.debug;
  if (Zconfig::osId == Zconfig::osList.ios91) return debug ? 3 : 4;
  return debug ? 1 : 2;
}

// The "ucid" of the endpoint's answer: the data object's text or whole number; empty when it is absent or of
// another kind. Nothing when the answer is not JSON with a "data" object.
std::optional<std::string> readUcid(const std::string& body) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(simdjson::padded_string(body)).get(root) != simdjson::SUCCESS) return std::nullopt;
  simdjson::dom::object data;
  if (root["data"].get_object().get(data) != simdjson::SUCCESS) return std::nullopt;
  simdjson::dom::element ucid;
  if (data["ucid"].get(ucid) != simdjson::SUCCESS) return std::string();
  if (std::string_view s; ucid.get_string().get(s) == simdjson::SUCCESS) return std::string(s);
  if (uint64_t u; ucid.get_uint64().get(u) == simdjson::SUCCESS) return std::to_string(u);
  if (int64_t i; ucid.get_int64().get(i) == simdjson::SUCCESS) return std::to_string(i);
  return std::string();
}

// True when a text holds one of the separators of the request text, which would split it into other fields.
bool holdsSeparator(std::string_view text) { return Zsock::removeSeparators(text).size() != text.size(); }

}  // namespace

ZLogin& ZLogin::getInstance() {
  return rt::World::single<ZLogin>([] { return new ZLogin(); });
}

ZLogin::ZLogin() : _ui(ZArtwork::build("ZLoginUi")) {
  _view->addChild(_ui);
  auto& first = rt::child<rt::Container>(*_ui, "btnFirstPlay");
  btnFirstPlay = std::static_pointer_cast<rt::Container>(first.shared_from_this());
  _leftBtn = &rt::child<rt::DisplayObject>(*_ui, "leftBtn");
  _rightBtn = &rt::child<rt::DisplayObject>(*_ui, "rightBtn");
  _serverName = &rt::child<rt::TextField>(*_ui, "serverName");
  _versionLabel = &rt::child<rt::TextField>(*_ui, "versionLabel");

  _connections += btnFirstPlay->on(rt::ev::Click, [this](rt::Event&) { clickFirstPlay(); });
  _connections += _leftBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clkLeftBtn(); });
  _connections += _rightBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clkRightBtn(); });

  curServerId = serverCount();
  _showServer();

  _versionLabel->setText(std::string(ZconfigLang::VER_TXT) + rt::app().versionLabel);
  _versionLabel->mouseEnabled = false;

  // The game name lies over the top of the screen; it takes no taps from the controls.
  std::weak_ptr<rt::Container> view = _view;
  _gameName = Zcommon::getImgLoader("common", "game_name.png", [view](rt::Event& complete) {
    auto screen = view.lock();
    auto* picture = dynamic_cast<rt::Bitmap*>(complete.target);
    if (!screen || !picture) return;
    picture->setPos(0, 0);
    screen->addChild(picture->shared_from_this());
  });
  _gameName->mouseEnabled = false;
}

void ZLogin::show() {
  if (auto& bg = ZinitLoading::getInstance().gameBgBm) bg->setVisible(true);
  _view->setVisible(true);
  Zconfig::gameStage()->addChild(_view);
  Zloading::getInstance().getView().hideTf();
  _gameName->setVisible(true);
}

void ZLogin::hide() {
  _view->setVisible(false);
  _gameName->setVisible(false);
}

void ZLogin::_showServer() {
  const ZserverPrototype* server = ZserverPrototype::getObj(curServerId);
  _serverName->setText(server ? server->name : NO_SERVER);
  _setPageBtns();
}

void ZLogin::_setPageBtns() {
  Zcommon::setSimBtnDisable(*_leftBtn);
  Zcommon::setSimBtnDisable(*_rightBtn);
  if (curServerId > 1) Zcommon::setSimBtnEnable(*_leftBtn);
  if (curServerId < serverCount()) Zcommon::setSimBtnEnable(*_rightBtn);
}

void ZLogin::_clkLeftBtn() {
  // A greyed button takes no taps; a press dispatched by code is refused the same way.
  if (!_leftBtn->mouseEnabled) return;
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  if (curServerId > 1) --curServerId;
  _showServer();
}

void ZLogin::_clkRightBtn() {
  if (!_rightBtn->mouseEnabled) return;
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  if (curServerId < serverCount()) ++curServerId;
  _showServer();
}

void ZLogin::clickFirstPlay() {
  if (!btnFirstPlay->mouseEnabled) return;
  // Without a server row there is nowhere to connect to: the button stays available for when there is one.
  if (!ZserverPrototype::getObj(curServerId)) {
    ZTips::getInstance().showCustomMsg(NO_SERVER);
    return;
  }
  Zcommon::setSimBtnDisable(*btnFirstPlay);
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZsockBusiness::connectToServer();
}

void ZLogin::enterGame() {
  const auto& platform = ZconfigGame::platform;
  if (platformIs(platform.desktop) || platformIs(platform.official_app) || platformIs(platform.amazon)) {
    ZJoinZorvik::getInstance().showLogin();
  } else if (platformIs(platform.nd)) {
    ZJoin91::getInstance().login();
  } else if (platformIs(platform.xiaomi)) {
    ZJoinXiaomi::getInstance().login();
  } else if (platformIs(platform.uc)) {
    _ucLogin();
  } else {
    Zsock::getSock().send(ZsrvCode::LOGIN_AND_REG, {Zconfig::testUin, Zconfig::testSessionId,
                                                    std::to_string(ZmeModel::getPlatformIdWithoutZero())});
  }
}

// ---- The uc login -----------------------------------------------------------------------------------------

std::optional<std::string> ZLogin::ucidRequestUrl(const std::string& host, const std::string& sid) {
  std::string hostPart;
  if (isPlainHost(host)) {
    hostPart = host;
  } else if (isIpv6(host)) {
    hostPart = "[" + host + "]";
  } else {
    return std::nullopt;
  }
  // The session id is a secret of the player's: it travels in this address only, encoded, and is kept nowhere.
  return "http://" + hostPart + ":" + std::to_string(Zconfig::gameWebPort) + UC_ENDPOINT_PATH +
         "?sid=" + rt::urlEncode(sid) + "&game_type=" + std::to_string(Zconfig::gameType) +
         "&uc_flag=" + std::to_string(ucFlag());
}

void ZLogin::_ucLogin() {
  const uint64_t run = ++_ucLoginRun;
  // The adapter is made at start-up on uc; asking for it here keeps the SDK initialised before its login.
  ZJoinUc::getInstance();
  rt::PlatformSdk* sdk = rt::app().sdk;
  if (!sdk) {
    _loginFailed(UC_LOGIN_CANCELLED);
    return;
  }
  sdk->login([this, run](bool ok, const std::string& sessionId) { _onUcSdkLogin(run, ok, sessionId); });
}

void ZLogin::_onUcSdkLogin(uint64_t run, bool ok, const std::string& sessionId) {
  if (run != _ucLoginRun) return;
  if (!ok || sessionId.empty()) {
    _loginFailed(UC_LOGIN_CANCELLED);
    return;
  }
  const ZserverPrototype* server = ZserverPrototype::getObj(curServerId);
  const std::optional<std::string> url = server ? ucidRequestUrl(server->ip, sessionId) : std::nullopt;
  if (!url) {
    _loginFailed(UC_WEB_FAILED);
    return;
  }
  rt::http().get(*url, [this, run](const rt::HttpResult& answer) { _onUcidAnswer(run, answer); });
}

void ZLogin::_onUcidAnswer(uint64_t run, const rt::HttpResult& answer) {
  if (run != _ucLoginRun) return;
  // The failure's own text is not shown: it may quote the address, and with it the session id.
  if (!answer.ok) {
    _loginFailed(UC_WEB_FAILED);
    return;
  }
  const std::optional<std::string> ucid = readUcid(answer.body);
  // A user id with a separator in it would change the fields of the login request.
  if (!ucid || holdsSeparator(*ucid)) {
    _loginFailed(UC_BAD_ANSWER);
    return;
  }
  if (!ucid->empty()) ZJoinUc::getInstance().setUcid(*ucid);
  // An answer without a user id still logs in, with an empty first field: the game server gives the answer.
  Zsock::getSock().send(ZsrvCode::LOGIN_AND_REG,
                        {*ucid, Zconfig::defaultPwd, std::to_string(ZmeModel::getPlatformIdWithoutZero())});
  if (rt::PlatformSdk* sdk = rt::app().sdk) sdk->showToolbar(0, 0);
}

void ZLogin::_loginFailed(const char* text) {
  ZTips::getInstance().showCustomMsg(text);
  Zcommon::setSimBtnEnable(*btnFirstPlay);
}
