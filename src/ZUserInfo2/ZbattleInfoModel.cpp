/*
 * Turns the server's statistics message into numbers and hands them out as display text. The
 * reader walks a table of member pointers, so a pointer's place in that table decides which wire
 * part fills it. The text getters build their string from the current members at every call, so a
 * listener of the change event reads the new values.
 */
#include "ZUserInfo2/ZbattleInfoModel.h"

#include "ZEvent/ZEvent.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "runtime/world.h"

namespace {

// The percent sign after the rate comes from the configured text, not from here: rate 20 with max
// 100 reads "20% (最大加成100%)". The rate is not capped at max.
std::string bonusText(int32_t rate, int max) {
  return std::to_string(rate) + ZconfigLang::format(ZconfigLang::BATTLE_MAX_ADD_RATE, std::to_string(max));
}

}  // namespace

ZbattleInfoModel& ZbattleInfoModel::getInstance() {
  return rt::World::single<ZbattleInfoModel>([] { return new ZbattleInfoModel(); });
}

void ZbattleInfoModel::initZbattleInfoModel(const std::vector<std::string>& fields) {
  // The groups in wire order; a group or a part that is missing or no number reads as 0.
  int32_t* const groups[3][5] = {
      {&_atkCount, &_atkWinCount, &_atkWinRate, &_reaveMaterialMoneyTotal, &_reaveMaterialCount},
      {&_beAtkCount, &_defSucCount, &_defSucRate, &_defSucGetMoney, nullptr},
      {&_expGetExp, &_expGetMoney, &_energyRecoverSpd, &_physicalRecoverSpd, nullptr},
  };
  // Group g comes from field g + 1, so field 0 is skipped. The nullptr ends a group of four parts
  // before the fifth is touched.
  for (std::size_t g = 0; g < 3; ++g) {
    const auto parts = zfield::split(zfield::textAt(fields, g + 1), Zconfig::SAPERATOR.level_2);
    for (std::size_t i = 0; i < 5 && groups[g][i]; ++i) *groups[g][i] = zfield::numberAt<int32_t>(parts, i);
  }
  // Sent after all three groups are stored, so no listener sees old and new values mixed.
  dispatchEvent(ZEvent::getInstance().getEventChange());
}

std::string ZbattleInfoModel::getAtkWinRateStr() const { return std::to_string(_atkWinRate) + "%"; }
std::string ZbattleInfoModel::getDefSucRateStr() const { return std::to_string(_defSucRate) + "%"; }
std::string ZbattleInfoModel::getExpGetExpStr() const { return bonusText(_expGetExp, MAX_GAIN_RATE); }
std::string ZbattleInfoModel::getExpGetMoneyStr() const { return bonusText(_expGetMoney, MAX_GAIN_RATE); }
std::string ZbattleInfoModel::getEnergyRecoverSpdStr() const { return bonusText(_energyRecoverSpd, MAX_RECOVER_RATE); }
std::string ZbattleInfoModel::getPhysicalRecoverSpdStr() const {
  return bonusText(_physicalRecoverSpd, MAX_RECOVER_RATE);
}
