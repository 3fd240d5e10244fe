/*
 * Switches between the main modules when a menu button is pressed. A typical handler shows the
 * busy overlay, records the module in the model, plays the click sound, highlights its button and
 * then opens the screen. The quest, material, item and troop handlers finish by giving the
 * beginner guide a chance to act. The module is recorded before the screen opens, so code run by
 * the opening already reads the new value.
 */
#include "ZMainUi2/ZMainUi2Controller.h"

#include "ZAlert/ZAlert.h"
#include "ZHome2/ZHome2View.h"
#include "ZMainUi2/ZMainUi2Model.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZMall2/ZMall2Controller.h"
#include "ZQuest2/ZQuest2Controller.h"
#include "ZReaveItem2/ZReaveItem2View.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZTroop2/ZTroop2View.h"
#include "ZUserInfo2/ZUserInfo2View.h"
#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "ZcustomEvent2/ZcustomEventManager.h"
#include "ZinitLoading.h"
#include "Ztrain2/ZtrainView.h"
#include "common/ZProcessing.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {

void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }
void busy() { ZProcessing::getInstance().show(); }
void enter(int module) { ZMainUi2Model::getInstance().currModule = module; }
ZMainUi2View::ModuleMenu& menu() { return ZMainUi2View::getInstance().moduleMenu; }

}  // namespace

ZMainUi2Controller& ZMainUi2Controller::getInstance() {
  return rt::World::single<ZMainUi2Controller>([] { return new ZMainUi2Controller(); });
}

// Clearing all the button backgrounds must come first, or it would also wipe the one lit here. The
// button needs a child named "bg".
void ZMainUi2Controller::_highlight(const rt::Container& button) {
  ZMainUi2View::getInstance().hidAllMainBtnBg();
  rt::child<rt::DisplayObject>(button, "bg").setAlpha(1);
}

// Opens over the current module: currModule, the highlight and the busy overlay are left alone.
void ZMainUi2Controller::clkUserInfo(rt::Event*) { ZUserInfo2View::getInstance().showBasic(); }

// The home screen's show sets currModule itself, since it is also opened from elsewhere.
void ZMainUi2Controller::clkHomeBtn(rt::Event*) {
  busy();
  clickSound();
  _highlight(*menu().btnHome);
  ZHome2View::getInstance().show();
}

void ZMainUi2Controller::clkQuestBtn(rt::Event*) {
  busy();
  enter(Zconfig::moduleList.quest);
  clickSound();
  _highlight(*menu().btnQuest);
  ZQuest2Controller::getInstance().popQuestPane(Zconfig::TASK_QUEST_TYPE);
  // Only the guide's current step of these has an effect.
  auto& guide = ZbeginnerGuildControl::getInstance();
  for (int step : {2, 9, 10}) guide.doBenginnerGuild(step);
}

void ZMainUi2Controller::clkReaveMaterial(rt::Event*) {
  clickSound();
  // The level is tested before anything but the sound, so a refused press leaves the overlay, the
  // current module and the highlight as they were. A level equal to the minimum is let in.
  if (ZmeModel::getInstance().userLevel() < REAVE_MATERIAL_MIN_LEVEL) {
    ZAlert::getInstance().setContent(ZconfigLang::REAVE_MATERIAL_LV_ERR);
    ZAlert::getInstance().show();
    return;
  }
  busy();
  enter(Zconfig::moduleList.reaveMaterial);
  _highlight(*menu().btnBook);
  ZItemMix::getInstance().show();
  ZbeginnerGuildControl::getInstance().doReaveMaterialGuideIfNeed();
}

void ZMainUi2Controller::clkReaveItem(rt::Event*) {
  busy();
  enter(Zconfig::moduleList.reaveItem);
  clickSound();
  _highlight(*menu().btnReaveItem);
  ZReaveItem2View::getInstance().show();
  ZbeginnerGuildControl::getInstance().doReaveItemGuideIfNeed();
}

void ZMainUi2Controller::clkTroop(rt::Event*) {
  busy();
  enter(Zconfig::moduleList.troop);
  clickSound();
  // The training screen's back button then leads to the troop screen.
  ZtrainView::getInstance().setBackScene(Zconfig::TRAIN_BACK_TYPE_TROOP);
  _highlight(*menu().btnTroop);
  ZTroop2View::getInstance().show();
  auto& guide = ZbeginnerGuildControl::getInstance();
  guide.doBenginnerGuild(5);
  guide.doBenginnerGuild(8);
}

void ZMainUi2Controller::clkMall(rt::Event*) {
  busy();
  enter(Zconfig::moduleList.mall);
  clickSound();
  _highlight(*menu().btnMall);
  // The mall is opened by a SHOW event sent to its controller rather than by a direct call to a
  // view, so it depends on a listener for that event being registered there.
  ZMall2Controller::getInstance().dispatchEvent(ZcustomEventManager::getInstance().getCostomEvent(ZcustomEvent::SHOW));
}
