/*
 * Builds the new-version prompt once and arranges its buttons anew on every show. The constructor
 * records the positions that show switches between, and presses on the buttons go to the
 * controller, which opens the store page or hides the prompt.
 */
#include "ZGameUpdate/ZGameUpdateView.h"

#include "ZGameUpdate/ZGameUpdateController.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "data/ZconfigForClient.h"
#include "data/Zrecord.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

ZGameUpdateView& ZGameUpdateView::getInstance() {
  return rt::World::single<ZGameUpdateView>([] { return new ZGameUpdateView(); });
}

ZGameUpdateView::ZGameUpdateView() : _view(ZArtwork::build(SYMBOL)) {
  auto& root = *_view;
  _btnUpdate = &rt::child<rt::Container>(root, "btnUpdate");
  _btnNoUpdate = &rt::child<rt::Container>(root, "btnNoUpdate");
  auto text = [](rt::TextField& field, const char* value) {
    field.setText(value);
    // The labels take no mouse input, so they do not catch a press meant for a button.
    field.mouseEnabled = false;
  };
  text(rt::child<rt::TextField>(root, "title"), ZconfigLang::ZGAME_UPDATE_DIALOGUE_TITLE);
  text(rt::child<rt::TextField>(root, "msg"), ZconfigLang::ZGAME_UPDATE_DIALOGUE_MSG);
  text(rt::child<rt::TextField>(*_btnUpdate, "btnName"), ZconfigLang::ZGAME_UPDATE_DIALOGUE_UPDATE_NOW);
  text(rt::child<rt::TextField>(*_btnNoUpdate, "btnName"), ZconfigLang::ZGAME_UPDATE_DIALOGUE_UPDATE_NEXT_TIME);

  // Read before show can move the update button; afterwards the artwork's own position would be
  // lost.
  _btnUpdateX = _btnUpdate->x();
  _btnNoUpdateX = _btnNoUpdate->x();
  // The x is relative to the prompt: a 500 wide prompt and a 120 wide button give 190.
  _btnUpdateCenterX = (_view->width() - _btnUpdate->width()) / 2;
  _view->setPos((Zconfig::width - _view->width()) / 2, (Zconfig::height - _view->height()) / 2);

  // Neither button plays a sound.
  _connections +=
      _btnUpdate->on(rt::ev::MouseDown, [](rt::Event&) { ZGameUpdateController::getInstance().goToUpdate(); });
  _connections +=
      _btnNoUpdate->on(rt::ev::MouseDown, [](rt::Event&) { ZGameUpdateController::getInstance().hideUpdateView(); });
}

void ZGameUpdateView::show() {
  // Read on every show, so a changed setting counts the next time. A missing setting or the value
  // "0" means optional.
  const ZconfigForClient* force = ZconfigForClient::getConfigForClientByKey(ZGameUpdateController::FORCE_UPDATE_KEY);
  const bool forced = force && Zconvert::textToInt(force->val) != 0;
  if (forced) {
    _btnNoUpdate->setVisible(false);
    _btnUpdate->setX(_btnUpdateCenterX);
  } else {
    // An earlier forced show may have hidden this button and moved the other, so both are
    // restored.
    _btnNoUpdate->setVisible(true);
    _btnNoUpdate->setX(_btnNoUpdateX);
    _btnUpdate->setX(_btnUpdateX);
  }
  _view->setVisible(true);
  Zconfig::gameStage()->addChild(_view);
}

void ZGameUpdateView::hide() {
  _view->setVisible(false);
  _view->removeFromParent();
}
