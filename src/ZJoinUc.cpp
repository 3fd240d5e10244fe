#include "ZJoinUc.h"

#include <map>
#include <string>

#include "config/ZconfigGame.h"
#include "data/ZorderPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/app.h"
#include "runtime/world.h"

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

void ZJoinUc::login() {}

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
