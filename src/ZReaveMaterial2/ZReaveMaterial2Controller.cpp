/*
 * Carries the fragment plunder from request to reply: a press sends the fragment id that ZItemMix
 * keeps, and each reply handler reads field 0 as the result code, where anything but 0 shows a
 * message and ends the handler. The rows handleList fills write the pressed holder into
 * ZReaveMaterial2Model, and attack later joins that holder with the fragment id for its request.
 * Rows are held both by _krmPanelList and by the view's content, so emptying the content does not
 * lose them.
 */
#include "ZReaveMaterial2/ZReaveMaterial2Controller.h"

#include <cstdint>

#include "ZAlert/ZAlert.h"
#include "ZBattle2/ZBattle2Result.h"
#include "ZCard2/ZcardModelCache.h"
#include "ZCard2/ZcardView2.h"
#include "ZReaveItem2/ZplunderFight.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZReaveMaterial2/ZReaveMaterial2Model.h"
#include "ZReaveMaterial2/ZReaveMaterial2One.h"
#include "ZReaveMaterial2/ZReaveMaterial2View.h"
#include "ZbenginnerGuild/ZbeginnerGuildControl.h"
#include "ZinitLoading.h"
#include "Zitem2/ZitemModel.h"
#include "ZmodelManager/ZmodelManager.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "data/ZitemPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/world.h"

namespace {

void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }

}  // namespace

ZReaveMaterial2Controller& ZReaveMaterial2Controller::getInstance() {
  return rt::World::single<ZReaveMaterial2Controller>([] { return new ZReaveMaterial2Controller(); });
}

// The listener captures this, so its connection is kept in a member of the same object.
ZReaveMaterial2Controller::ZReaveMaterial2Controller() {
  _connections +=
      ZmodelManager::getInstance().on(ZmodelManager::PLAYER_DATA_CLEAR, [this](rt::Event&) { clearModelData(); });
}

// The screen opens before the request goes out, so rows of an earlier list stay visible until
// handleList replaces them. The refresh button takes this path too and simply shows the open
// screen again.
void ZReaveMaterial2Controller::clkReaveMaterialBtn(rt::Event&) {
  clickSound();
  ZReaveMaterial2View::getInstance().show();
  Zsock::getSock().send(ZsrvCode::REAVE_MATERIAL_LIST, {std::to_string(ZItemMix::getInstance().lastClkMaterialId)});
  ZbeginnerGuildControl::getInstance().doReaveMaterialGuideIfNeed();
}

void ZReaveMaterial2Controller::clkBackBtn(rt::Event&) {
  clickSound();
  ZReaveMaterial2View::getInstance().hideSelf();
  ZItemMix::getInstance().show();
}

void ZReaveMaterial2Controller::handleList(const std::vector<std::string>& fields) {
  const int result = zfield::numberAt<int>(fields, 0);
  if (result != 0) {
    ZTips::getInstance().showErr(std::to_string(result));
    return;
  }
  ZReaveMaterial2View& view = ZReaveMaterial2View::getInstance();
  // Hold the content while it is rebuilt: a row's listeners may outlive its place in it.
  const std::shared_ptr<rt::Container> sprite = view.sprite;
  // This also takes out the refresh button, which is why addFreshBtn has to follow the loop.
  sprite->removeAllChildren();
  // Record i sits in field i + 1, after the result. Comparing i + 1 with the size, rather than i
  // with size - 1, keeps an empty vector from wrapping round to a huge unsigned bound.
  for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
    const auto values = zfield::split(fields[i + 1], Zconfig::SAPERATOR.level_2);
    // After a list of five, a list of three refills rows 0 to 2; rows 3 and 4 stay in the vector
    // but are not added to the content.
    if (i < _krmPanelList.size()) {
      _krmPanelList[i]->render(values);
    } else {
      _krmPanelList.push_back(std::make_shared<ZReaveMaterial2One>(values));
    }
    const auto& row = _krmPanelList[i];
    row->setY(double(i) * ZReaveMaterial2One::HEIGHT);
    view.addToSprite(row);
    // Each pass moves the button one row further, so the last pass decides: with two holders the
    // rows stand at 0 and HEIGHT, and the button at 2 * HEIGHT.
    view.btnRefresh->setY(double(i + 1) * ZReaveMaterial2One::HEIGHT);
  }
  view.addFreshBtn();
  // Comes last because the pane measures the content when it is handed over; rows or a button
  // added later would not be counted.
  view.refreshSp();
}

// Both ids are read at the moment of sending, so the fight goes to whatever fragment and holder
// were chosen last. The holder is 0 until a row's fight button has been pressed.
void ZReaveMaterial2Controller::attack() {
  Zsock::getSock().send(ZsrvCode::REAVE_MATERIAL_PK, {std::to_string(ZItemMix::getInstance().lastClkMaterialId),
                                                      std::to_string(ZReaveMaterial2Model::getInstance().getPuid())});
}

void ZReaveMaterial2Controller::handlePkRes(const std::vector<std::string>& fields) {
  const int result = zfield::numberAt<int>(fields, 0);
  if (result != 0) {
    ZTips::getInstance().setErrMsg(std::to_string(result));
    ZTips::getInstance().show();
    return;
  }
  const ZplunderFight fight = ZplunderFight::read(fields);
  // Booked before the outcome is looked at, so a won fight reaches the account as well as a lost
  // one.
  fight.book();
  // The fragment won, if any, comes as a loot message of its own; a won fight has no result dialog.
  if (fight.won()) return;
  ZBattle2Result::getInstance().ready(Zconfig::BATTLE_TYPE.reaveMaterial, fight.win, fight.exp, fight.expHorse,
                                      fight.silver, fight.silverHorse);
}

void ZReaveMaterial2Controller::handlePkGetBook(const std::vector<std::string>& fields) {
  // Hidden ahead of the result check, so that a failed reply removes it too.
  ZProcessing::getInstance().hide();
  const int result = zfield::numberAt<int>(fields, 0);
  if (result != 0) {
    ZAlert::getInstance().setContentByCode(std::to_string(result));
    ZAlert::getInstance().show();
    return;
  }
  ZitemModel& items = ZitemModel::getInstance();
  // The pool returns the id under which the new card is then looked up, so the record has to be
  // added first.
  const int userItemId = items.addOnePool(zfield::split(zfield::textAt(fields, 1), Zconfig::SAPERATOR.level_2));
  const auto card = items.getItemOne(userItemId);
  // A record without a card of the player's, or of an item the item table does not know, shows nothing: a
  // popup without a name or a picture would tell the player nothing.
  if (card && ZitemPrototype::getObj(card->getPrototypeId())) {
    const auto gains = zfield::split(zfield::textAt(fields, 2), Zconfig::SAPERATOR.level_2);
    // The four gains come from field 2 and are stored before showCard, so the popup opens with
    // this fight's numbers.
    ZcardModelCache::getInstance().setExpSilverInc(zfield::numberAt<int>(gains, 0), zfield::numberAt<int>(gains, 1),
                                                   zfield::numberAt<int>(gains, 2), zfield::numberAt<int>(gains, 3));
    ZcardView2::getInstance().showCard(card, Zconfig::CARD_REAVE_MATERIAL_SUCCESS_SHOW);
  }
  // Stands outside the condition: the book-mix screen is redrawn even when no popup was shown.
  ZItemMix::getInstance().rerender();
}
