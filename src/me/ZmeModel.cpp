#include "me/ZmeModel.h"

#include "ZTroop2/ZTroop2Hero.h"
#include "common/Zcommon.h"
#include "common/Zsaturate.h"
#include "common/ZserverFields.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "runtime/app.h"
#include "runtime/store.h"
#include "runtime/world.h"
#include "sockBusiness/ZsockBusiness.h"

namespace {

// The values of a login result's first data field, in the order the server writes them.
enum PlayerStatus : std::size_t {
  LEVEL,
  LV_EXP,
  CASH,
  MONEY,
  ENERGY,
  PHYSICAL,
  ENERGY_MAX,
  LV_MAX_EXP,
  PHYSICAL_MAX,
  NICK,
  PASSWD,
};

// The values of one troop seat.
enum TroopSeat : std::size_t { SEAT_ID, HERO_ID, WEAPON_ID, DEFENCE_ID, HORSE_ID, BOOK_ID };

// The fields of a message after its code: the result, then the data fields.
constexpr std::size_t DATA_1 = 1;
constexpr std::size_t DATA_2 = 2;

}  // namespace

ZmeModel& ZmeModel::getInstance() {
  return rt::World::single<ZmeModel>([] { return new ZmeModel(); });
}

ZmeModel::ZmeModel() : _so(&Zcommon::getSo()) {}

void ZmeModel::setUserLevel(uint32_t level, Repaint repaint) {
  _userLevel = level;
  if (repaint == Repaint::Yes) dispatch(LEVEL_CHANGE);
}

void ZmeModel::setLvExp(uint32_t exp, Repaint repaint) {
  _lvExp = exp;
  if (repaint == Repaint::Yes) dispatch(EXP_CHANGE);
}

void ZmeModel::addLvExp(uint32_t n) { setLvExp(zsat::add(_lvExp, n)); }

void ZmeModel::setCash(int32_t n, Repaint repaint) {
  _cash = n > 0 ? n : 0;
  if (repaint == Repaint::Yes) dispatch(CASH_CHANGE);
}

void ZmeModel::setMoney(int32_t n, Repaint repaint) {
  _money = n > 0 ? n : 0;
  if (repaint == Repaint::Yes) dispatch(MONEY_CHANGE);
}

void ZmeModel::addVm(int32_t n) {
  // Summed in 64 bits: a large gain must not wrap round into a loss.
  const int64_t sum = int64_t(_money) + n;
  setMoney(sum > INT32_MAX ? INT32_MAX : int32_t(sum < 0 ? 0 : sum));
}

void ZmeModel::setEnergyExp(int32_t n) {
  _energyExp = n;
  dispatch(ENERGY_CHANGE);
}

void ZmeModel::setPhysicalExp(int32_t n) {
  _physicalExp = n;
  dispatch(PHYSICAL_CHANGE);
}

int ZmeModel::getPlatformIdWithoutZero() { return Zconfig::platformId == 0 ? 1 : Zconfig::platformId; }

rt::Store& ZmeModel::getShareobject() { return *_so; }

void ZmeModel::saveAccountToSo(const std::string& nickname) {
  TextEvent changed(NICK_CHANGE, nickname);
  dispatchEvent(changed);
  rt::Store& so = getShareobject();
  so.set(SO_KEY_USERNAME, nickname);
  // A store that cannot be written costs only the remembered nickname, which nothing reads back.
  (void)so.flush();
}

void ZmeModel::handleLoginResult(const std::vector<std::string>& fields) {
  if (!ZsockBusiness::isSuccess(fields)) return;

  const std::vector<std::string> status = zfield::split(zfield::textAt(fields, DATA_1), Zconfig::SAPERATOR.level_2);
  setUserLevel(zfield::numberAt<uint32_t>(status, LEVEL), Repaint::No);
  setCash(zfield::numberAt<int32_t>(status, CASH), Repaint::No);
  setMoney(zfield::numberAt<int32_t>(status, MONEY), Repaint::No);

  energyMaxExp = zfield::numberAt<uint32_t>(status, ENERGY_MAX);
  physicalMaxExp = zfield::numberAt<uint32_t>(status, PHYSICAL_MAX);
  lvMaxExp = zfield::numberAt<uint32_t>(status, LV_MAX_EXP);

  // The experience bar is drawn now, against the maximum just stored.
  setLvExp(zfield::numberAt<uint32_t>(status, LV_EXP), Repaint::Yes);

  nick = zfield::textAt(status, NICK);
  _passwd = zfield::textAt(status, PASSWD);
  saveAccountToSo(nick);

  dispatch(LOGIN);

  // The energy and strength bars wait for the first energy and strength updates: the values are stored
  // without an announcement, after the screens of the login are built.
  _energyExp = zfield::numberAt<int32_t>(status, ENERGY);
  _physicalExp = zfield::numberAt<int32_t>(status, PHYSICAL);

  _subscribePush();
}

void ZmeModel::_subscribePush() {
  // The desktop has no push notifications: no token, nothing to subscribe to.
  const auto& token = rt::app().pushToken;
  if (!token || token->empty()) return;
  Zsock::getSock().send(ZsrvCode::SAVE_PUSH_TOKEN_ID, {*token});
}

void ZmeModel::handleHeroCastInfo(const std::vector<std::string>& fields) {
  if (!ZsockBusiness::isSuccess(fields)) return;
  initTroopHeroes(zfield::textAt(fields, DATA_2));
  TextEvent changed(TROOP_CHANGE, zfield::textAt(fields, DATA_1));
  dispatchEvent(changed);
}

void ZmeModel::initTroopHeroes(const std::string& list) {
  ZTroop2Hero::removeAll();
  for (const std::string& seatText : zfield::split(list, Zconfig::SAPERATOR.level_2)) {
    // An empty text (an empty list, or a stray separator) is no seat: it would make a seat 0 of zeros.
    if (seatText.empty()) continue;
    const std::vector<std::string> seat = zfield::split(seatText, Zconfig::SAPERATOR.level_3);
    ZTroop2Hero::create(zfield::numberAt<uint32_t>(seat, SEAT_ID), zfield::numberAt<uint32_t>(seat, HERO_ID),
                        zfield::numberAt<uint32_t>(seat, WEAPON_ID), zfield::numberAt<uint32_t>(seat, DEFENCE_ID),
                        zfield::numberAt<uint32_t>(seat, HORSE_ID), zfield::numberAt<uint32_t>(seat, BOOK_ID));
  }
}

void ZmeModel::clearAccount() {
  // The nickname stays: with it set, the next connection logs in again by itself.
  lvMaxExp = energyMaxExp = physicalMaxExp = 0;
  battleId = chapterId = 0;
  nextEneTime = finishEneTime = nextPhyTime = finishPhyTime = 0;
  _userLevel = _lvExp = 0;
  _cash = _money = _energyExp = _physicalExp = 0;
  _passwd.clear();
  noWarExpire = 0;
}
