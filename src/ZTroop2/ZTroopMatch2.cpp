#include "ZTroop2/ZTroopMatch2.h"

#include "ZBattle2/ZBattle2Model.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

namespace {
// The values of a side before its units: not read, nickname, level, total, not read.
constexpr std::size_t SIDE_HEAD = 5;
}  // namespace

ZTroopMatch2& ZTroopMatch2::getInstance() {
  return rt::World::single<ZTroopMatch2>([] { return new ZTroopMatch2(); });
}

void ZTroopMatch2::handleTroopVs(const std::vector<std::string>& fields) {
  if (zfield::numberAt<int>(fields, 0) != 0) return;
  auto atk = zfield::split(zfield::textAt(fields, 1), Zconfig::SAPERATOR.level_2);
  auto def = zfield::split(zfield::textAt(fields, 2), Zconfig::SAPERATOR.level_2);
  // FIXME: the comparison popup's rows (render of both sides interleaved) are not built yet.
  for (auto* side : {&atk, &def}) side->erase(side->begin(), side->begin() + long(std::min(side->size(), SIDE_HEAD)));
  auto& battle = ZBattle2Model::getInstance();
  battle.update(atk, def);
  battle.play();
}

void ZTroopMatch2::clkTroopMatch(rt::Event&) {}
void ZTroopMatch2::hide() {}
void ZTroopMatch2::moveOut() {}
void ZTroopMatch2::moveIn() {}
