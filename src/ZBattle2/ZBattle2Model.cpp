#include "ZBattle2/ZBattle2Model.h"

#include "common/Zcommon.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "runtime/world.h"

namespace {

void fill(std::vector<ZBattle2Unit>& team, std::vector<std::string>& units) {
  Zcommon::shuffle(units);
  for (std::size_t i = 0; i < team.size(); ++i) {
    ZBattle2Unit& slot = team[i];
    if (i >= units.size()) {
      slot.clear();
      continue;
    }
    const auto v = zfield::split(units[i], Zconfig::SAPERATOR.level_3);
    slot.hid = zfield::numberAt<int>(v, 0);
    slot.apOrDef = zfield::numberAt<int>(v, 1);
    slot.turnName = zfield::textAt(v, 2);
    slot.whetherRestraint = zfield::numberAt<int>(v, 3);
    slot.whetherBeenRestraint = zfield::numberAt<int>(v, 4);
  }
}

}  // namespace

ZBattle2Model& ZBattle2Model::getInstance() {
  return rt::World::single<ZBattle2Model>([] { return new ZBattle2Model(); });
}

ZBattle2Model::ZBattle2Model() {
  const int n = ZconfigGame::BATTLE_UNIT_SHOW_NUM();
  atkTeam.resize(n > 0 ? std::size_t(n) : 0);
  defTeam.resize(atkTeam.size());
}

void ZBattle2Model::update(std::vector<std::string>& attackerUnits, std::vector<std::string>& defenderUnits) {
  fill(atkTeam, attackerUnits);
  fill(defTeam, defenderUnits);
}

void ZBattle2Model::play() { dispatch(PLAY); }
