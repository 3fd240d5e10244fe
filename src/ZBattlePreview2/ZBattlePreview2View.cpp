/*
 * Fills and opens the dialog in two separate steps. setParams() reads the opponent's row into the
 * inherited fields and writes them as text; show() places the dialog, stores the fight kind in the
 * model, then writes the tip and the player's nickname. Clicks go straight to the controller,
 * which reads the kind back from the model.
 */
#include "ZBattlePreview2/ZBattlePreview2View.h"

#include <cstdio>

#include "ZBattlePreview2/ZBattlePreview2Controller.h"
#include "ZBattlePreview2/ZBattlePreview2Model.h"
#include "common/ZArtwork.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "me/ZmeModel.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {

// "+" and the amount, then " +" and the bonus when there is one.
std::string gainText(int32_t amount, int32_t bonus) {
  std::string text = "+" + std::to_string(amount);
  // gainText(120, 30) gives "+120 +30"; a bonus of 0 or less is left out, which gives "+120".
  if (bonus > 0) text += " +" + std::to_string(bonus);
  return text;
}

}  // namespace

ZBattlePreview2View& ZBattlePreview2View::getInstance() {
  return rt::World::single<ZBattlePreview2View>([] { return new ZBattlePreview2View(); });
}

ZBattlePreview2View::ZBattlePreview2View() : _view(ZArtwork::build(SYMBOL)) {
  auto& root = *_view;
  // These pointers own nothing: the fields belong to the tree under _view and are valid only while
  // it holds them.
  _targetNick = &rt::child<rt::TextField>(root, "targetNick");
  _myNick = &rt::child<rt::TextField>(root, "myNick");
  _winExp = &rt::child<rt::TextField>(root, "winExp");
  _winMoney = &rt::child<rt::TextField>(root, "winMoney");
  _loseExp = &rt::child<rt::TextField>(root, "loseExp");
  _loseMoney = &rt::child<rt::TextField>(root, "loseMoney");
  _winTips = &rt::child<rt::TextField>(root, "winTips");
  for (rt::TextField* f : {_targetNick, _myNick, _winExp, _winMoney, _loseExp, _loseMoney, _winTips})
    f->mouseEnabled = false;

  auto& controller = ZBattlePreview2Controller::getInstance();
  _connections += rt::child<rt::DisplayObject>(root, "btnOk").on(rt::ev::Click, [&controller](rt::Event& e) {
    controller.clkOkBtn(e);
  });
  _connections += rt::child<rt::DisplayObject>(root, "btnCancel").on(rt::ev::Click, [&controller](rt::Event& e) {
    controller.clkCancelBtn(e);
  });
  _connections += rt::child<rt::DisplayObject>(root, "btnClose").on(rt::ev::Click, [&controller](rt::Event& e) {
    controller.clkCloseBtn(e);
  });
  _view->setY(Y);
  _view->setVisible(false);
}

rt::TextField& ZBattlePreview2View::field(const std::string& name) const {
  return rt::child<rt::TextField>(*_view, name);
}

void ZBattlePreview2View::setParams(const std::vector<std::string>& row) {
  // Has to come first, as the texts below are built from the fields it sets.
  readTarget(row);

  _targetNick->setText(nick);
  _winExp->setText(gainText(winExpInc, winExpIncHorse));
  _winMoney->setText(gainText(winVmInc, winVmIncHorse));
  _loseExp->setText("+" + std::to_string(loseExpInc));
  // The minus sign is added here: a row value of 50 shows as "-50".
  _loseMoney->setText("-" + std::to_string(loseVmMin));
}

void ZBattlePreview2View::show(int type) {
  if (type != Zconfig::BATTLE_TYPE.reaveItem && type != Zconfig::BATTLE_TYPE.reaveMaterial) {
    std::fprintf(stderr, "zclient: fight preview: no fight of kind %d; the preview stays as it is\n", type);
    return;
  }
  // Worked out on each opening: a dialog 400 wide on a stage of 760 lands at x = 180.
  _view->setX((Zconfig::width - _view->width()) / 2);
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
  // The tip is chosen inside setType(), so updWinTips() must follow it.
  ZBattlePreview2Model::getInstance().setType(type);
  updWinTips();
  _myNick->setText(ZmeModel::getInstance().nick);
}

void ZBattlePreview2View::updWinTips() { _winTips->setText(ZBattlePreview2Model::getInstance().getWinTips()); }

void ZBattlePreview2View::hide() { _view->setVisible(false); }

void ZBattlePreview2View::moveOut() { _place.moveOut(*_view); }

void ZBattlePreview2View::moveIn() { _place.moveIn(*_view); }
