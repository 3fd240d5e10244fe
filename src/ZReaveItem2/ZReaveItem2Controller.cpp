#include "ZReaveItem2/ZReaveItem2Controller.h"

#include <cstdint>

#include "ZBattle2/ZBattle2Result.h"
#include "ZReaveItem2/ZReaveItem2Model.h"
#include "ZReaveItem2/ZReaveItem2One.h"
#include "ZReaveItem2/ZReaveItem2View.h"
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

// Experience is counted up only: a negative amount from the server would wrap round the unsigned total.
uint32_t gain(int32_t exp) { return exp > 0 ? uint32_t(exp) : 0; }

// The silver of a loss, taken from the account; the negation of the smallest int must not overflow.
int32_t loss(int32_t silver) { return silver == INT32_MIN ? INT32_MAX : -silver; }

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
  sprite->removeAllChildren();
  const std::string prefix = list ? "true_" : "false_";
  for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
    const auto values = zfield::split(fields[i + 1], Zconfig::SAPERATOR.level_2);
    std::shared_ptr<ZReaveItem2One>& row = _kipList[prefix + std::to_string(i)];
    if (row) {
      row->render(values);
    } else {
      row = std::make_shared<ZReaveItem2One>(values);
    }
    row->setY(double(i) * ZReaveItem2One::HEIGHT);
    if (list) {
      view.addToReaveItemSprite(row);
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

void ZReaveItem2Controller::attack() {
  Zsock::getSock().send(ZsrvCode::REAVE_ITEM_PK, {std::to_string(ZReaveItem2Model::getInstance().getPuid())});
}

void ZReaveItem2Controller::handlePkRes(const std::vector<std::string>& fields) {
  if (failed(fields)) return;
  const int32_t win = zfield::numberAt<int32_t>(fields, 1);
  const int32_t exp = zfield::numberAt<int32_t>(fields, 2);
  const int32_t expHorse = zfield::numberAt<int32_t>(fields, 3);
  const int32_t silver = zfield::numberAt<int32_t>(fields, 4);
  const int32_t silverHorse = zfield::numberAt<int32_t>(fields, 5);
  ZmeModel& me = ZmeModel::getInstance();
  if (win > 0) {
    me.addLvExp(gain(exp));
    me.addLvExp(gain(expHorse));
    me.addVm(silver);
    me.addVm(silverHorse);
  } else {
    me.addLvExp(gain(exp));
    me.addVm(loss(silver));
  }
  ZBattle2Result::getInstance().ready(Zconfig::BATTLE_TYPE.reaveItem, win, exp, expHorse, silver, silverHorse);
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

void ZReaveItem2Controller::clkEnemyBtn(rt::Event*) {
  clickSound();
  Zsock::getSock().send(ZsrvCode::REAVE_ITEM_ENEMY_LIST);
  ZReaveItem2View& view = ZReaveItem2View::getInstance();
  view.hideReaveItemUi();
  view.showEnemyUi();
}

void ZReaveItem2Controller::clkReaveItemBtn(rt::Event*) {
  clickSound();
  ZReaveItem2View& view = ZReaveItem2View::getInstance();
  view.hideEnemyUi();
  view.showReaveItemUi();
}
