/*
 * Handles the preview's clicks: each handler plays the click sound and hides the preview, and OK
 * starts the fight in between.
 */
#include "ZBattlePreview2/ZBattlePreview2Controller.h"

#include "ZBattle2/ZBattle2Result.h"
#include "ZBattlePreview2/ZBattlePreview2Model.h"
#include "ZBattlePreview2/ZBattlePreview2View.h"
#include "ZReaveItem2/ZReaveItem2Controller.h"
#include "ZReaveMaterial2/ZReaveMaterial2Controller.h"
#include "ZinitLoading.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

namespace {
void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }
}  // namespace

ZBattlePreview2Controller& ZBattlePreview2Controller::getInstance() {
  return rt::World::single<ZBattlePreview2Controller>([] { return new ZBattlePreview2Controller(); });
}

void ZBattlePreview2Controller::clkOkBtn(rt::Event&) {
  clickSound();
  // The kind comes from the model, where the view's show() put it; a kind other than the two below
  // sends nothing, but the preview still closes.
  const int type = ZBattlePreview2Model::getInstance().getType();
  if (type == Zconfig::BATTLE_TYPE.reaveItem || type == Zconfig::BATTLE_TYPE.reaveMaterial) {
    // Comes before the attack, since forgetting after it could also drop the answer to the new
    // fight.
    ZBattle2Result::getInstance().newFight();
    if (type == Zconfig::BATTLE_TYPE.reaveItem) ZReaveItem2Controller::getInstance().attack();
    else ZReaveMaterial2Controller::getInstance().attack();
  }
  ZBattlePreview2View::getInstance().hide();
}

void ZBattlePreview2Controller::clkCancelBtn(rt::Event&) {
  clickSound();
  ZBattlePreview2View::getInstance().hide();
}

void ZBattlePreview2Controller::clkCloseBtn(rt::Event&) {
  clickSound();
  ZBattlePreview2View::getInstance().hide();
}
