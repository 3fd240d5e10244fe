/*
 * Starts the run from its constructor: the platform adapter is chosen, the table list filled and
 * the loading view opened, in that order, and then the page bridge and the activation listeners
 * are set up. Zconfig::platformId steers both the adapter and the choice of server and order
 * lists, so it must be set before the first getInstance(). Afterwards control comes in only
 * through the bridge callbacks and the two activation handlers.
 */
#include "Zgame.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "ZJoin91.h"
#include "ZJoinUc.h"
#include "ZJoinXiaomi.h"
#include "ZJoinZorvik/ZJoinZorvik.h"
#include "ZSettings2/ZSettings2Model.h"
#include "ZinitLoading.h"
#include "common/Zcommon.h"
#include "common/Zhtml.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "loading/Zloading.h"
#include "loading/ZloadingView.h"
#include "me/ZmeModel.h"
#include "runtime/app.h"
#include "runtime/world.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// Accepts a whole decimal number that fits 32 bits. "12a" fails because reading stops before the
// end, "-1" because an unsigned read takes no sign, and "4294967296" because it overflows. The
// code may have been written even on failure, as with "12a", so the caller must go by the result.
bool parseCode(const std::string& text, uint32_t& code) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, code);
  return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

Zgame& Zgame::getInstance() {
  return rt::World::single<Zgame>([] { return new Zgame(); });
}

Zgame::Zgame() {
  initPlatform();
  // The list is complete before the loading view is shown.
  initPrototype();
  Zloading::getInstance().getView().show();
  const auto& params = rt::app().startParams;
  // The parameter must be present and not empty; its text is not looked at further, so "0" opens
  // the bridge as well.
  if (auto it = params.find("f2s_on"); it != params.end() && !it->second.empty()) openPageBridge();
  // The handlers capture this object, and _connections keeps them attached for as long as it
  // lives.
  _connections += rt::app().on(rt::ev::Activate, [this](rt::Event&) { onActivate(); });
  _connections += rt::app().on(rt::ev::Deactivate, [this](rt::Event&) { onDeactivate(); });
}

// A platform outside these four gets no adapter. The first two are also asked for an update check,
// while for the other two creating the object is all that happens here.
void Zgame::initPlatform() {
  const auto& p = ZconfigGame::platform;
  if (Zconfig::platformId == p.desktop.id) {
    ZJoinZorvik::getInstance().chkUpdate();
  } else if (Zconfig::platformId == p.nd.id) {
    ZJoin91::getInstance().chkUpdate();
  } else if (Zconfig::platformId == p.xiaomi.id) {
    ZJoinXiaomi::getInstance();
  } else if (Zconfig::platformId == p.uc.id) {
    ZJoinUc::getInstance();
  }
}

// Works from platformId alone and needs no Zgame object. The names set first are the defaults,
// which a platform without a branch keeps; only the official app also changes the order list.
void Zgame::initPrototype() {
  const auto& p = ZconfigGame::platform;
  std::string serverList = "serverPrototype_nd_x.json";
  std::string orderList = "orderPrototype.json";
  if (Zconfig::platformId == p.uc.id) {
    serverList = "serverPrototype_uc_x.json";
  } else if (Zconfig::platformId == p.desktop.id) {
    serverList = "serverPrototype_desktop.json";
  } else if (Zconfig::platformId == p.official_app.id) {
    serverList = "serverPrototype_appstore.json";
    orderList = "orderPrototype_appstore.json";
  } else if (Zconfig::platformId == p.xiaomi.id) {
    serverList = "serverPrototype_xiaomi_x.json";
  }

  // Pairs a record class name with its file. The server and order rows take the names chosen
  // above, so a platform changes the file but not the class name.
  const std::vector<std::pair<const char*, std::string>> tables = {
      {"ZconfigForClient", "configForClient.json"},
      {"ZbattlePrototype", "battlePrototype.json"},
      {"ZchapterPrototype", "chapterPrototype.json"},
      {"ZtaskPrototype", "taskPrototype.json"},
      {"ZskillPrototype", "skillPrototype.json"},
      {"ZheroPrototype", "heroPrototype.json"},
      {"ZgoodPrototype", "goodPrototype.json"},
      {"ZitemPrototype", "itemPrototype.json"},
      {"ZgatePrototype", "gatePrototype.json"},
      {"ZgateTaskPrototype", "gateTaskPrototype.json"},
      {"ZgateChapterPrototype", "gateChapterPrototype.json"},
      {"ZrestraintSkillPrototype", "restraintSkillPrototype.json"},
      {"ZannouncementPrototype", "announcementPrototype.json"},
      {"ZaltheticRewardPrototype", "altheticRewardPrototype.json"},
      {"ZrankTypePrototype", "rankTypePrototype.json"},
      {"ZcardListPrototype", "cardListPrototype.json"},
      {"ZactivityTypePrototype", "activityTypePrototype.json"},
      {"ZserverPrototype", serverList},
      {"ZorderPrototype", orderList},
  };
  // Filled anew on every call, so the list never holds a table twice.
  std::vector<zcfg::StaticCacheEntry> list;
  // Room for the 19 tables here and the word list added after them.
  list.reserve(tables.size() + 1);
  for (const auto& [className, file] : tables)
    list.push_back({className, Zcommon::getResourceUrl("prototype", file, Zcommon::Source::Remote)});
  // Its address comes ready from the configuration, so it does not go through getResourceUrl like
  // the others.
  list.push_back({"ZdirtyWordListPrototype", Zconfig::dirtyWordListURL});
  // The finished list is moved in at once, replacing what an earlier call left.
  Zconfig::STATIC_CACHE_LIST = std::move(list);
}

void Zgame::openPageBridge() {
  // The page hands in one message text, dispatched exactly like a message from the server.
  Zhtml::callbackFuncList.push_back({"s2f", [](const std::vector<std::string>& args) {
                                       // A call without arguments is handled as an empty message.
                                       ZsockBusiness::handleMsg(args.empty() ? std::string() : args[0]);
                                       return std::string();
                                     }});
  // The page hands in a server code and the fields of a request, which goes out through the one socket.
  Zhtml::callbackFuncList.push_back({"f2s", [](const std::vector<std::string>& args) {
                                       uint32_t code = 0;
                                       // A code that is not a decimal number names no request: nothing is sent.
                                       if (args.empty() || !parseCode(args[0], code)) return std::string();
                                       // The check above guarantees a first argument, so begin() +
                                       // 1 is valid. The arguments "12", "a", "b" send code 12
                                       // with the fields a and b; "12" alone sends no fields.
                                       Zsock::getSock().send(code,
                                                             std::vector<std::string>(args.begin() + 1, args.end()));
                                       return std::string();
                                     }});
  // Both callbacks are in the list before the ready check starts, so they are registered by the
  // time the page is told.
  Zhtml::initChkJsReady("chkJsReady", {{.fn = "pageReady", .args = {Zhtml::NULL_ARG}}});
  Zhtml::chkJsReady();
}

void Zgame::onActivate() {
  if (Zconfig::platformId == ZconfigGame::platform.nd.id) ZJoin91::getInstance().ndPause();
  // Music returns only if the player's setting has it on; deactivation stops it whatever the
  // setting.
  if (ZSettings2Model::getInstance().flagBgMusicOpen == 1) ZinitLoading::getInstance().playBackMusic();
  // Both conditions are needed: before the first login, or while no nick is known, coming back to
  // the application opens no connection.
  if (!ZsockBusiness::isFirstLogin && !ZmeModel::getInstance().nick.empty()) Zsock::getSock().connectSrv();
}

void Zgame::onDeactivate() { ZinitLoading::getInstance().stopBackMusic(); }
