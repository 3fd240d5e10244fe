/*
 * Keeps one shared dialog in step with its model: a Change event from the model makes it re-read
 * the title, message and labels and put itself on top of the stage, so changing the model is what
 * opens it. The constructor looks up the artwork's children once and wires the handlers. A click
 * is routed by comparing the label its button shows with the model's label constants, so a label
 * is both text and dispatch key. The chosen request goes out through the model, except for the
 * troop comparison and the gate retry, which other singletons handle.
 */
#include "ZaltheticDialog/ZaltheticDialogView.h"

#include "ZQuest2/ZQuest2Controller.h"
#include "ZTroop2/ZTroopMatch2.h"
#include "ZaltheticDialog/ZaltheticDialogModel.h"
#include "Zgate2Task/Zgate2TaskModel.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {
using Model = ZaltheticDialogModel;

void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }
}  // namespace

ZaltheticDialogView& ZaltheticDialogView::getInstance() {
  return rt::World::single<ZaltheticDialogView>([] { return new ZaltheticDialogView(); });
}

ZaltheticDialogView::ZaltheticDialogView() : _view(ZArtwork::build(SYMBOL)) {
  const auto& root = *_view;
  _titleName = &rt::child<rt::TextField>(root, "titleName");
  _msg = &rt::child<rt::TextField>(root, "msg");
  _leftBtn = &rt::child<rt::Container>(root, "leftBtn");
  _rightBtn = &rt::child<rt::Container>(root, "rightBtn");
  _leftName = &rt::child<rt::TextField>(*_leftBtn, "btnName");
  _rightName = &rt::child<rt::TextField>(*_rightBtn, "btnName");
  // The x from the artwork is kept because one-button types move this button to the centre, and a
  // later two-button type has to put it back.
  _rightX = _rightBtn->x();
  _view->setPos((Zconfig::width - _view->width()) / 2, (Zconfig::height - _view->height()) / 2);

  _connections += rt::child<rt::DisplayObject>(root, "closeBtn").on(rt::ev::MouseDown, [this](rt::Event&) {
    clickSound();
    hide();
  });
  _connections += _leftBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clkLeft(); });
  _connections += _rightBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clkRight(); });
  // The dialog reacts only to changes dispatched after this line has run, so the singleton has to
  // exist before the first change that should be seen.
  _connections += Model::getInstance().on(rt::ev::Change, [this](rt::Event&) { _onChange(); });
  _view->setVisible(false);
}

void ZaltheticDialogView::_onChange() {
  const auto& model = Model::getInstance();
  _titleName->setText(model.getTitleNmae());
  _rightName->setText(model.getRightBtnName());
  // The two reward types show a single centred button: a view 400 wide with a button 100 wide puts
  // it at x 150. The left label is not refreshed here and keeps its earlier text while its button
  // is hidden.
  if (model.type == model.TYPE_GET_ALTHETIC_REWARD || model.type == model.TYPE_GET_FIRST_ORDER_REWARD) {
    _leftBtn->setVisible(false);
    _rightBtn->setX((_view->width() - _rightBtn->width()) / 2);
  } else {
    _leftBtn->setVisible(true);
    _leftName->setText(model.getLeftBtnName());
    _rightBtn->setX(_rightX);
  }
  _msg->setText(model.getMsg());
  _view->setVisible(true);
  Zconfig::gameStage()->addChild(_view);
}

// Each branch decides for itself whether the dialog closes. A label that matches none of them only
// plays the sound and leaves the dialog open.
void ZaltheticDialogView::_clkLeft() {
  clickSound();
  const auto& model = Model::getInstance();
  const std::string label = _leftName->text();
  if (label == Model::BTN_NAME_CHALLENGE || label == Model::BTN_NAME_BEAT_BACK_NAME) {
    model.sendAttackArr();
    hide();
  } else if (label == Model::BTN_NAME_TROOP_VS) {
    // The comparison opens above this dialog, which stays open beneath it.
    rt::Event none(rt::ev::MouseDown);
    ZTroopMatch2::getInstance().clkTroopMatch(none);
  } else if (label == Model::BTN_NAME_BUG_CHALLENGE) {
    model.sendBugChallengeArr();
    hide();
  } else if (label == Model::BTN_NAME_GATE_CONTINUE) {
    // An earlier run is known by a current chapter of any gate; without one there is nothing to continue.
    if (!Zgate2TaskModel::getInstance().nowChapterPool.empty()) model.sendGateContinueArr();
    else model.sendGateRestartArr();
    hide();
  }
}

void ZaltheticDialogView::_clkRight() {
  clickSound();
  const auto& model = Model::getInstance();
  const std::string label = _rightName->text();
  if (label == Model::BTN_NAME_ATTACK_AGAIN) {
    model.sendAttackArr();
  } else if (label == Model::BTN_NAME_GATE_AGAIN) {
    // The retry is a draw like the task panel's, so its answer is waited for like one.
    ZQuest2Controller::getInstance().sendDraw(model.arrSendToServer);
  } else if (label == Model::BTN_NAME_GATE_RESTART) {
    model.sendGateRestartArr();
  }
  // Unlike the left button, this one closes the dialog for every label, so a label without a
  // branch above acts as a plain close button.
  hide();
}

void ZaltheticDialogView::hide() { _view->setVisible(false); }

void ZaltheticDialogView::moveOut() { _place.moveOut(*_view); }

void ZaltheticDialogView::moveIn() { _place.moveIn(*_view); }
