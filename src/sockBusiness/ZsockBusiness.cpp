#include "sockBusiness/ZsockBusiness.h"

#include "ZJoin91.h"
#include "ZJoinUc.h"
#include "ZJoinXiaomi.h"
#include "ZJoinZorvik/ZJoinLogin.h"
#include "common/Zsock.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZsrvCode.h"
#include "data/ZserverPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/clock.h"
#include "runtime/net.h"
#include "user/ZLogin.h"

namespace {

using Fields = ZsockBusiness::Fields;

// The special results, which act whatever the code of the message.
constexpr std::string_view ENERGY_OUT = "-30000";
constexpr std::string_view STRENGTH_OUT = "-20015";
constexpr std::string_view CHALLENGES_OUT = "-18002";
// No book fragment was won: the item handler shows that in an alert, so it passes like a success.
constexpr std::string_view NO_FRAGMENT_WON = "-70005";

bool platformIs(const zcfg::PlatformRow& row) { return Zconfig::platformId == row.id; }

}  // namespace

// ---- Session ------------------------------------------------------------------------------------------------

void ZsockBusiness::connectToServer() {
  const ZserverPrototype* server = ZserverPrototype::getObj(ZLogin::getInstance().curServerId);
  // Without a server row there is nowhere to connect to; the login screen tells the player.
  if (!server) return;
  Zsock::initSock(server->ip, std::to_string(server->port), std::to_string(server->policy_file_port),
                  Zconfig::SAPERATOR);
  if (!_listening) {
    _listening = true;
    rt::Socket& socket = Zsock::getSock().socket();
    _listeners += socket.on(rt::ev::SecurityError, onSecurityError);
    _listeners += socket.on(rt::ev::IoError, onIOError);
    _listeners += socket.on(rt::ev::Connect, onConnect);
    _listeners += socket.on(rt::ev::Close, onClose);
    _listeners += socket.on(rt::ev::SocketData, onProgressEvent);
  }
  Zsock::getSock().connectSrv();
  isFirstLogin = true;
}

void ZsockBusiness::onConnect(rt::Event&) {
  Zsock::getSock().resetReconnectDelay();
  // Without a nickname no login has got through yet (it may have been lost with the connection before): log
  // in through the platform again, as on the first connection, so the player is never left waiting.
  if (isFirstLogin || ZmeModel::getInstance().nick.empty()) {
    ZLogin::getInstance().enterGame();
  } else {
    autoReLogin();
  }
  isFirstLogin = false;
}

void ZsockBusiness::autoReLogin() {
  const auto& platform = ZconfigGame::platform;
  Fields fields;
  if (platformIs(platform.desktop) || platformIs(platform.official_app) || platformIs(platform.amazon)) {
    ZJoinLogin& dialog = ZJoinLogin::getInstance();
    fields = {Zsock::removeSeparators(dialog.accountName), Zsock::removeSeparators(dialog.password().text())};
  } else if (platformIs(platform.nd)) {
    std::string uin = ZJoin91::getInstance().get91Uin();
    if (uin.empty()) return;
    fields = {std::move(uin), ZJoin91::getInstance().getSessionId()};
  } else if (platformIs(platform.uc)) {
    fields = {ZJoinUc::getInstance().getUcid(), Zconfig::defaultPwd};
  } else if (platformIs(platform.xiaomi)) {
    fields = {std::to_string(ZJoinXiaomi::getInstance().getUid()), Zconfig::defaultPwd};
  } else {
    fields = {Zconfig::testUin, Zconfig::testSessionId};
  }
  fields.push_back(std::to_string(ZmeModel::getPlatformIdWithoutZero()));
  const bool onLoginScreen = ZLogin::getInstance().view()->visible();
  Zsock::getSock().send(onLoginScreen ? ZsrvCode::LOGIN_AND_REG : ZsrvCode::RECONNECT, fields);
}

void ZsockBusiness::onIOError(rt::Event&) { Zsock::getSock().reconnectLater(); }

void ZsockBusiness::onClose(rt::Event&) {
  // The server went away: come back by itself with the same back-off as after an error, whether or not the
  // player sends anything. A close the client asked for (the return to the login screen) reports nothing.
  Zsock::getSock().reconnectLater();
}

void ZsockBusiness::onSecurityError(rt::Event&) {}

void ZsockBusiness::onProgressEvent(rt::Event&) {
  Zsock& sock = Zsock::getSock();
  const std::string data = sock.socket().readAvailable();
  sock.bytes.read(data, [](std::string_view text) { handleMsg(text); });
}

// ---- Dispatcher ---------------------------------------------------------------------------------------------

bool ZsockBusiness::isSuccess(const Fields& fields) {
  if (fields.empty()) return false;
  std::string_view r = fields[0];
  while (!r.empty() && r.front() == ' ') r.remove_prefix(1);
  while (!r.empty() && r.back() == ' ') r.remove_suffix(1);
  if (r.empty()) return true;
  if (r.front() == '+' || r.front() == '-') r.remove_prefix(1);
  // A number that reads as 0: zeros, with at most one decimal point among them.
  bool digit = false, point = false;
  for (char c : r) {
    if (c == '0') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

void ZsockBusiness::handleMsg(std::string_view text) { dispatch(text, table()); }

void ZsockBusiness::dispatch(std::string_view text, const Table& table) {
  Fields fields = zfield::split(text, Zconfig::SAPERATOR.level_1);
  const unsigned code = zfield::toNumber<unsigned>(fields.front());
  fields.erase(fields.begin());
  const std::string* result = fields.empty() ? nullptr : &fields.front();

  if (result && *result == ENERGY_OUT) {
    table.questError.call(code, fields);
    table.energyOut.call(code, fields);
    return;
  }
  if (result && *result == STRENGTH_OUT) {
    table.strengthOut.call(code, fields);
    return;
  }
  if (result && *result == CHALLENGES_OUT) {
    table.challengesOut.call(code, fields);
    return;
  }
  if (!isSuccess(fields) && !(result && *result == NO_FRAGMENT_WON) && code != ZsrvCode::INPUT_NICKNAME) {
    table.errorTip.call(code, {result ? *result : std::string()});
    if (code == ZsrvCode::QUEST_LUCKY_DRAW) table.questError.call(code, fields);
    if (const auto failed = table.errorRoutes.find(code); failed != table.errorRoutes.end()) {
      for (const Handler& handler : failed->second) handler.call(code, fields);
    }
    return;
  }

  if (code == ZsrvCode::USER_LOGIN) {
    // A login answer soon after an accepted one is dropped (the server may answer a re-login twice); a dropped
    // one does not move the time. The clock is monotonic, so the guard holds whatever the wall clock does.
    const int64_t now = rt::scheduler().now() / 1000;
    if (_lastLogints && now - *_lastLogints < LOGIN_GUARD_SECONDS) return;
    _lastLogints = now;
  }
  const auto route = table.routes.find(code);
  if (route == table.routes.end()) return;
  for (const Handler& handler : route->second) handler.call(code, fields);
}

const ZsockBusiness::Table& ZsockBusiness::table() {
  static const Table instance = makeTable();
  return instance;
}

void ZsockBusiness::resetSession() {
  isFirstLogin = true;
  _lastLogints.reset();
  _listening = false;
  _listeners.clear();
}
