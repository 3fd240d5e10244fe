/*
 * Holds a fight's result back until both its numbers and the end of its playback have arrived, in
 * either order. ready marks the first and show the second; whichever comes later brings the panel
 * up, and both marks are then cleared. The again button repeats the attack of the kind that ready
 * last stored.
 */
#include "ZBattle2/ZBattle2Result.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "ZReaveItem2/ZReaveItem2Controller.h"
#include "ZReaveMaterial2/ZReaveMaterial2Controller.h"
#include "ZTroop2/ZTroopMatch2.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {
void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }
}  // namespace

ZBattle2Result& ZBattle2Result::getInstance() {
  return rt::World::single<ZBattle2Result>([] { return new ZBattle2Result(); });
}

ZBattle2Result::ZBattle2Result() : _view(ZArtwork::build(SYMBOL)) {
  auto& root = *_view;
  _txtTitle = &rt::child<rt::TextField>(root, "txtTitle");
  _txtDesc = &rt::child<rt::TextField>(root, "txtDesc");
  _txtExp = &rt::child<rt::TextField>(root, "txtExp");
  _txtMoney = &rt::child<rt::TextField>(root, "txtMoney");
  for (rt::TextField* f : {_txtTitle, _txtDesc, _txtExp, _txtMoney}) f->mouseEnabled = false;
  _connections +=
      rt::child<rt::DisplayObject>(root, "btnAtkAgain").on(rt::ev::Click, [this](rt::Event&) { _clkAtkAgain(); });
  _connections += rt::child<rt::DisplayObject>(root, "btnClose").on(rt::ev::Click, [this](rt::Event&) {
    clickSound();
    hide();
  });
  _connections += rt::child<rt::DisplayObject>(root, "btnTroopMatch").on(rt::ev::Click, [](rt::Event& e) {
    ZTroopMatch2::getInstance().clkTroopMatch(e);
  });
  _view->setVisible(false);
  Zconfig::gameStage()->addChild(_view);
}

// A kind other than the two handled returns before anything is touched, so the texts, type and
// marks remain those of the earlier fight. The two unnamed numbers are not used.
void ZBattle2Result::ready(int battleType, int win, int exp, int, int silver, int) {
  if (battleType != Zconfig::BATTLE_TYPE.reaveItem && battleType != Zconfig::BATTLE_TYPE.reaveMaterial) {
    std::fprintf(stderr, "zclient: fight result: no fight of kind %d; the result stays as it is\n", battleType);
    return;
  }
  Zcommon::setStageCenter(*_view);
  // Takes a result still on screen away while the new one may have to wait for its playback.
  _view->setVisible(false);
  type = battleType;
  const bool won = win > 0;
  _txtExp->setText("+" + std::to_string(exp));
  // The sign comes from the outcome, not from the number: silver 200 reads "+200" after a win and
  // "-200" after a loss, while the experience has a plus either way.
  _txtMoney->setText((won ? "+" : "-") + std::to_string(silver));
  _txtTitle->setText(won ? ZconfigLang::BATTLE_WIN_TITLE : ZconfigLang::BATTLE_LOSE_TITLE);
  _txtDesc->setText(won ? ZconfigLang::BATTLE_WIN_DESC : ZconfigLang::BATTLE_LOSE_DESC);
  // Marked only after the texts are filled, since the panel may come up on the very next line.
  _needShow = true;
  if (_playbackEnded) _showNow();
}

// If no result is waiting yet, this only notes the end, and ready then shows the panel at once.
void ZBattle2Result::show() {
  _playbackEnded = true;
  if (_needShow) _showNow();
}

// Leaves _needShow alone, so a result that came before its playback began is still shown at the
// end.
void ZBattle2Result::playbackStarted() { _playbackEnded = false; }

// Drops both marks, so that a result not yet shown cannot come up during the next fight.
void ZBattle2Result::newFight() {
  _needShow = false;
  _playbackEnded = false;
}

void ZBattle2Result::_showNow() {
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
  _needShow = false;
  _playbackEnded = false;
}

void ZBattle2Result::_clkAtkAgain() {
  clickSound();
  hide();
  if (type != Zconfig::BATTLE_TYPE.reaveItem && type != Zconfig::BATTLE_TYPE.reaveMaterial) return;
  // Cleared before the attack, not after it, so that marks set by the new fight are not wiped.
  newFight();
  if (type == Zconfig::BATTLE_TYPE.reaveItem) ZReaveItem2Controller::getInstance().attack();
  else ZReaveMaterial2Controller::getInstance().attack();
}

void ZBattle2Result::hide() { _view->setVisible(false); }

void ZBattle2Result::moveOut() { _place.moveOut(*_view); }

void ZBattle2Result::moveIn() {
  // A panel that is not out stays untouched and is not raised above the others either.
  if (std::ceil(_view->x()) < Zconfig::moveOutOffsetX) return;
  _place.moveIn(*_view);
  // Adding it again puts it on top but does not make a hidden panel visible.
  Zconfig::gameStage()->addChild(_view);
}
