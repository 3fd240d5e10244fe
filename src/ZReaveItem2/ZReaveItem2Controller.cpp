/*
 * Turns server answers into list rows, a booked fight or a started mix, and taps into requests and
 * tab switches. Each answer handler first checks field 0 and stops on a failure, so nothing of a
 * failed answer is applied. The tap handlers do not wait for an answer: the rows change later,
 * when handleList runs.
 */
#include "ZReaveItem2/ZReaveItem2Controller.h"

#include <cstdint>

#include "ZBattle2/ZBattle2Result.h"
#include "ZReaveItem2/ZReaveItem2Model.h"
#include "ZReaveItem2/ZReaveItem2One.h"
#include "ZReaveItem2/ZReaveItem2View.h"
#include "ZReaveItem2/ZplunderFight.h"
#include "ZReaveMaterial2/ZItemMix.h"
#include "ZinitLoading.h"
#include "ZmodelManager/ZmodelManager.h"
#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "me/ZmeModel.h"
#include "runtime/display.h"
#include "runtime/world.h"

namespace {

// Shows the text of a failed result as a toast; true when the result was a failure. An empty or unreadable
// result reads as 0, as the dispatcher reads it.
bool failed(const std::vector<std::string>& fields) {
  const int result = zfield::numberAt<int>(fields, 0);
  if (result == 0) return false;
  ZTips::getInstance().setErrMsg(std::to_string(result));
  ZTips::getInstance().show();
  return true;
}

void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }

}  // namespace

ZReaveItem2Controller& ZReaveItem2Controller::getInstance() {
  return rt::World::single<ZReaveItem2Controller>([] { return new ZReaveItem2Controller(); });
}

ZReaveItem2Controller::ZReaveItem2Controller() {
  _connections +=
      ZmodelManager::getInstance().on(ZmodelManager::PLAYER_DATA_CLEAR, [this](rt::Event&) { clearModelData(); });
}

void ZReaveItem2Controller::handleList(const std::vector<std::string>& fields, ListKind kind) {
  if (failed(fields)) return;
  ZReaveItem2View& view = ZReaveItem2View::getInstance();
  const bool list = kind == ListKind::Opponents;
  // Hold the content while it is rebuilt: the view may hand it to a new pane meanwhile.
  const std::shared_ptr<rt::Container> sprite = list ? view.reaveItemSprite : view.enemySprite;
  if (!sprite) return;
  // This also takes out the refresh button, which stands among the opponent rows; addFreshBtn puts
  // it back below.
  sprite->removeAllChildren();
  const std::string prefix = list ? "true_" : "false_";
  // Written as i + 1 < size so that an empty answer does not underflow. Four fields give i = 0 to
  // 2, three rows read from fields 1 to 3.
  for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
    const auto values = zfield::split(fields[i + 1], Zconfig::SAPERATOR.level_2);
    // A new key yields an empty pointer, and the row made below is stored in the cache through
    // this reference. Cached rows past the end of a shorter list are kept but not added to the
    // content.
    std::shared_ptr<ZReaveItem2One>& row = _kipList[prefix + std::to_string(i)];
    if (row) {
      row->render(values);
    } else {
      row = std::make_shared<ZReaveItem2One>(values);
    }
    row->setY(double(i) * ZReaveItem2One::HEIGHT);
    if (list) {
      view.addToReaveItemSprite(row);
      // Moves one row further down with each row: after three rows it stands at 3 * HEIGHT.
      if (view.btnRefresh) view.btnRefresh->setY(double(i + 1) * ZReaveItem2One::HEIGHT);
    } else {
      view.addToEnemySprite(row);
    }
  }
  if (list) {
    view.addFreshBtn();
    view.refreshReaveItemSprite();
  } else {
    view.refreshEnemySprite();
  }
}

// A row's onFight stores the target in the model before the preview opens, and the id is sent from
// there as decimal text.
void ZReaveItem2Controller::attack() {
  Zsock::getSock().send(ZsrvCode::REAVE_ITEM_PK, {std::to_string(ZReaveItem2Model::getInstance().getPuid())});
}

void ZReaveItem2Controller::handlePkRes(const std::vector<std::string>& fields) {
  if (failed(fields)) return;
  const ZplunderFight fight = ZplunderFight::read(fields);
  // The account is booked before the result dialog is prepared from the same fight values.
  fight.book();
  ZBattle2Result::getInstance().ready(Zconfig::BATTLE_TYPE.reaveItem, fight.win, fight.exp, fight.expHorse,
                                      fight.silver, fight.silverHorse);
}

void ZReaveItem2Controller::handleItemMix(const std::vector<std::string>& fields) {
  if (failed(fields)) return;
  ZItemMix::getInstance().setMixStart(zfield::numberAt<int>(fields, 1));
}

void ZReaveItem2Controller::clkBtnRefresh(rt::Event*) {
  clickSound();
  Zsock::getSock().send(ZsrvCode::REAVE_ITEM_LIST);
}

void ZReaveItem2Controller::clkBtnSearch(rt::Event*) {
  clickSound();
  ZReaveItem2View& view = ZReaveItem2View::getInstance();
  const std::string text = view.searchBar.searchTxt ? view.searchBar.searchTxt->text() : std::string();
  Zsock::getSock().send(ZsrvCode::REAVE_ITEM_SEARCH, {Zsock::removeSeparators(text)});
  // Without the focus, an empty field shows its default text again.
  if (Zconfig::realStage) Zconfig::realStage->setFocus(nullptr);
}

// The other tab's parts must be hidden here, because showEnemyUi does not do it. Until the answer
// comes, the tab shows the rows of the previous one.
void ZReaveItem2Controller::clkEnemyBtn(rt::Event*) {
  clickSound();
  Zsock::getSock().send(ZsrvCode::REAVE_ITEM_ENEMY_LIST);
  ZReaveItem2View& view = ZReaveItem2View::getInstance();
  view.hideReaveItemUi();
  view.showEnemyUi();
}

// Sends no request, so the tab shows the opponents as last filled.
void ZReaveItem2Controller::clkReaveItemBtn(rt::Event*) {
  clickSound();
  ZReaveItem2View& view = ZReaveItem2View::getInstance();
  view.hideEnemyUi();
  view.showReaveItemUi();
}
