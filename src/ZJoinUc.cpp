#include "ZJoinUc.h"

#include <simdjson.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "common/ZTips.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "config/ZconfigGame.h"
#include "config/ZsrvCode.h"
#include "data/ZorderPrototype.h"
#include "data/ZserverPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/app.h"
#include "runtime/net.h"
#include "runtime/world.h"
#include "user/ZLogin.h"

namespace {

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

ZJoinUc& ZJoinUc::getInstance() {
  return rt::World::single<ZJoinUc>([] { return new ZJoinUc(); });
}

const zcfg::UcParams& ZJoinUc::params() {
  return ZconfigGame::platform.uc.debug ? Zconfig::ucDebugParams : Zconfig::ucRealParams;
}

ZJoinUc::ZJoinUc() { initSdk(); }

void ZJoinUc::initSdk() {
  rt::PlatformSdk* sdk = rt::app().sdk;
  if (!sdk) return;
  const auto& p = params();
  const bool debug = ZconfigGame::platform.uc.debug;
  // The SDK takes its start values in this order; the two trailing switches are always on.
  sdk->init({
      {"debug", debug ? "true" : "false"},
      {"logLevel", "debug"},
      {"gameId", std::to_string(p.gameId)},
      {"cpId", std::to_string(p.cpId)},
      {"serverId", std::to_string(p.serverId)},
      {"serverName", p.serverName},
      {"flag1", "true"},
      {"flag2", "true"},
  });
}

std::optional<std::string> ZJoinUc::ucidRequestUrl(const std::string& host, const std::string& sid) {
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

void ZJoinUc::login() {
  const uint64_t run = ++_loginRun;
  rt::PlatformSdk* sdk = rt::app().sdk;
  if (!sdk) {
    _loginFailed(UC_LOGIN_CANCELLED);
    return;
  }
  sdk->login([this, run](bool ok, const std::string& sessionId) { _onSdkLogin(run, ok, sessionId); });
}

void ZJoinUc::_onSdkLogin(uint64_t run, bool ok, const std::string& sessionId) {
  if (run != _loginRun) return;
  if (!ok || sessionId.empty()) {
    _loginFailed(UC_LOGIN_CANCELLED);
    return;
  }
  const ZserverPrototype* server = ZserverPrototype::getObj(ZLogin::getInstance().curServerId);
  const std::optional<std::string> url = server ? ucidRequestUrl(server->ip, sessionId) : std::nullopt;
  if (!url) {
    _loginFailed(UC_WEB_FAILED);
    return;
  }
  rt::http().get(*url, [this, run](const rt::HttpResult& answer) { _onUcidAnswer(run, answer); });
}

void ZJoinUc::_onUcidAnswer(uint64_t run, const rt::HttpResult& answer) {
  if (run != _loginRun) return;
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
  if (!ucid->empty()) _ucid = *ucid;
  // An answer without a user id still logs in, with an empty first field: the game server gives the answer.
  Zsock::getSock().send(ZsrvCode::LOGIN_AND_REG,
                        {*ucid, Zconfig::defaultPwd, std::to_string(ZmeModel::getPlatformIdWithoutZero())});
  if (rt::PlatformSdk* sdk = rt::app().sdk) sdk->showToolbar(0, 0);
}

void ZJoinUc::_loginFailed(const char* text) {
  ZTips::getInstance().showCustomMsg(text);
  if (const auto& button = ZLogin::getInstance().btnFirstPlay) Zcommon::setSimBtnEnable(*button);
}

// The gold arrives later as a push of the game server; nothing waits for the payment's outcome. An order id that
// names no recharge option starts no payment.
void ZJoinUc::goToPay(const std::string& orderSerial, int orderId) {
  rt::PlatformSdk* sdk = rt::app().sdk;
  if (!sdk || orderId < 0) return;
  const ZorderPrototype* order = ZorderPrototype::getObj(static_cast<uint32_t>(orderId));
  if (!order) return;
  const auto& me = ZmeModel::getInstance();
  sdk->pay({
      {"flag", "true"},
      {"price", std::to_string(order->rmb)},
      {"serverId", std::to_string(params().serverId)},
      {"ucid", _ucid},
      {"nick", me.nick},
      {"level", std::to_string(me.userLevel())},
      {"serial", orderSerial},
  });
}
