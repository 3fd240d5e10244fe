/*
 * Stores the fight kind and derives the tip from it, so setType() must run before the tip is read,
 * or the earlier tip comes back.
 */
#include "ZBattlePreview2/ZBattlePreview2Model.h"

#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "runtime/world.h"

ZBattlePreview2Model& ZBattlePreview2Model::getInstance() {
  return rt::World::single<ZBattlePreview2Model>([] { return new ZBattlePreview2Model(); });
}

void ZBattlePreview2Model::setType(int type) {
  _type = type;
  if (type == Zconfig::BATTLE_TYPE.reaveItem) _winTips = ZconfigLang::REAVE_ITEM_TIPS;
  else if (type == Zconfig::BATTLE_TYPE.reaveMaterial) _winTips = ZconfigLang::REAVE_MATERIAL_TIPS;
}
