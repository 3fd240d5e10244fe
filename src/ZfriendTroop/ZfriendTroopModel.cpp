/*
 * Splits a troop answer into four range numbers and a list of hero seats, then announces the
 * change. The selected index is a plain field that the small cards write and the popup reads back
 * through seatAt, so both must see the same list.
 */
#include "ZfriendTroop/ZfriendTroopModel.h"

#include "ZEvent/ZEvent.h"
#include "ZfriendTroop/ZfriendTroopHeroSeat.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

ZfriendTroopModel& ZfriendTroopModel::getInstance() {
  return rt::World::single<ZfriendTroopModel>([] { return new ZfriendTroopModel(); });
}

void ZfriendTroopModel::initZfriendTroopModel(const std::vector<std::string>& fields) {
  nowShowHeroIndex = 0;
  const auto ranges = zfield::split(zfield::textAt(fields, 1), Zconfig::SAPERATOR.level_2);
  apMin = zfield::numberAt<int>(ranges, 0);
  apMax = zfield::numberAt<int>(ranges, 1);
  defendMin = zfield::numberAt<int>(ranges, 2);
  defendMax = zfield::numberAt<int>(ranges, 3);
  // The seats gather in a local list and replace the old ones before the event, so a listener
  // reading seats() finds the new troop whole.
  std::vector<std::shared_ptr<ZfriendTroopHeroSeat>> seats;
  // Field 0 is the result and field 1 the ranges, so five fields give seats 0 to 2.
  for (std::size_t i = 2; i < fields.size(); ++i) {
    auto seat = std::make_shared<ZfriendTroopHeroSeat>();
    seat->initZfriendTroopHeroSeat(fields[i]);
    seats.push_back(std::move(seat));
  }
  _friendTroopHeroSeatArr = std::move(seats);
  dispatchEvent(ZEvent::getInstance().getEventChange());
}

std::string ZfriendTroopModel::getApDesc() const { return std::to_string(apMin) + "~" + std::to_string(apMax); }

std::string ZfriendTroopModel::getDefendDesc() const {
  return std::to_string(defendMin) + "~" + std::to_string(defendMax);
}

std::shared_ptr<ZfriendTroopHeroSeat> ZfriendTroopModel::seatAt(int index) const {
  // On an empty troop even index 0 gives null.
  if (index < 0 || std::size_t(index) >= _friendTroopHeroSeatArr.size()) return nullptr;
  return _friendTroopHeroSeatArr[std::size_t(index)];
}
