/*
 * Builds the level-up dialog once, hidden and centred, and refills it whenever the model reports a
 * change. Closing hides it without taking it off the game stage, and moving it out or in changes
 * only its x.
 */
#include "ZuserUpLevel/ZuserUpLevelView.h"

#include "ZinitLoading.h"
#include "ZuserUpLevel/ZuserUpLevelModel.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {
constexpr double OFFSET = Zconfig::moveOutOffsetX;
}  // namespace

ZuserUpLevelView& ZuserUpLevelView::getInstance() {
  return rt::World::single<ZuserUpLevelView>([] { return new ZuserUpLevelView(); });
}

ZuserUpLevelView::ZuserUpLevelView() : _view(ZArtwork::build(SYMBOL)) {
  // The size is read once, before any child is moved, so the dialog, its button and the label are
  // centred from the same width.
  const double w = _view->width();
  const double h = _view->height();
  _view->setPos((Zconfig::width - w) / 2, (Zconfig::height - h) / 2);
  _connections += ZuserUpLevelModel::getInstance().on(rt::ev::Change, [this](rt::Event&) { _onChange(); });
  rt::child<rt::DisplayObject>(*_view, "sendTwitterBtn").setVisible(false);

  _closeBtn = &rt::child<rt::DisplayObject>(*_view, "closeBtn");
  _closeBtn->setX((w - _closeBtn->width()) / 2);
  _connections += _closeBtn->on(rt::ev::MouseDown, [this](rt::Event&) {
    ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
    hide();
  });
  // The label lies over the button: a tap on it must reach the button.
  auto& label = rt::child<rt::TextField>(*_view, "closeBtnTxt");
  label.setX((w - label.width()) / 2);
  label.mouseEnabled = false;

  _view->setVisible(false);
}

rt::TextField& ZuserUpLevelView::field(const std::string& name) const { return rt::child<rt::TextField>(*_view, name); }

// The position is left alone, so a level-up that arrives while the dialog is moved out fills it
// there, and it comes into sight with moveIn.
void ZuserUpLevelView::_onChange() {
  const ZuserUpLevelModel& m = ZuserUpLevelModel::getInstance();
  field("greetDesc").setText(m.getLevelStr());
  field("baseApIncDesc").setText(m.getBaseApDesc());
  field("baseDefendIncDesc").setText(m.getBaseDefendDesc());
  field("maxEnergyIncDesc").setText(m.getEnergyMaxDesc());
  field("maxFriendsIncDesc").setText(m.getFriendNumDesc());
  field("rewardSilver").setText(m.getRewardSilverDesc());
  field("rewardGold").setText(m.getRewardGoldDesc());
  _view->setVisible(true);
  Zconfig::gameStage()->addChild(_view);
}

void ZuserUpLevelView::hide() { _view->setVisible(false); }

void ZuserUpLevelView::moveOut() {
  // A second moveOut must not overwrite _posX with the shifted position. From x 40 the first call
  // stores 40 and moves to 40 + OFFSET; a repeat returns here, and moveIn restores 40.
  if (_view->x() >= OFFSET) return;
  _posX = _view->x();
  _view->setX(_view->x() + OFFSET);
}

void ZuserUpLevelView::moveIn() {
  // Below OFFSET the dialog was not moved out, and _posX may still be its initial 0.
  if (_view->x() < OFFSET) return;
  _view->setX(_posX);
}
