// The session half of ZsockBusiness: connecting, the socket's events and the login again after a reconnect.
// It lives apart from the dispatcher, whose result test every handler uses, so that a model that tests a
// result needs none of the login screens the session reaches.

#include "ZJoin91.h"
#include "ZJoinUc.h"
#include "ZJoinXiaomi.h"
#include "ZJoinZorvik/ZJoinLogin.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZsrvCode.h"
#include "data/ZserverPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/net.h"
#include "sockBusiness/ZsockBusiness.h"
#include "user/ZLogin.h"

namespace {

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

void ZsockBusiness::resetSession() {
  isFirstLogin = true;
  _lastLogints.reset();
  _listening = false;
  _listeners.clear();
}
