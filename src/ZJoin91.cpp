#include "ZJoin91.h"

#include <charconv>

#include "config/Zconfig.h"
#include "runtime/world.h"

ZJoin91& ZJoin91::getInstance() {
  return rt::World::single<ZJoin91>([] { return new ZJoin91(); });
}

ZJoin91::ZJoin91() {
  // The app id is kept as text in the settings; a value that is no number reaches the SDK as 0.
  const auto pair = Zconfig::appIdAndKey();
  int id = 0;
  std::from_chars(pair.id.data(), pair.id.data() + pair.id.size(), id);
  init(id, pair.key);
}

void ZJoin91::init(int, const std::string&) {}
void ZJoin91::chkUpdate() {}
void ZJoin91::ndPause() {}
void ZJoin91::login() {}
void ZJoin91::ndToolBar() {}
std::string ZJoin91::get91Uin() const { return {}; }
std::string ZJoin91::getSessionId() const { return {}; }
void ZJoin91::goToPay(const std::string&, int) {}
void ZJoin91::logout() {}
void ZJoin91::ndExit() {}
void ZJoin91::go91platform() {}
void ZJoin91::enterBBS() {}
void ZJoin91::enterFeedBack() {}
