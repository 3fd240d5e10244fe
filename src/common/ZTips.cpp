/*
 * Shows one shared toast over the game. A setter writes the text into the artwork's field, show
 * attaches and places the view and restarts a one-shot timer, and the end of the timer takes the
 * view off the root. Text has to be set before show, because placing measures the view. hide only
 * makes the view invisible: the timer runs on and still detaches it.
 */
#include "common/ZTips.h"

#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "config/Zconfig.h"
#include "config/ZerrCode.h"
#include "runtime/world.h"

namespace {

std::string keyFont(const std::string& text) {
  return std::string("<font color=\"") + Zconfig::keyColor + "\">" + text + "</font>";
}

}  // namespace

ZTips& ZTips::getInstance() {
  return rt::World::single<ZTips>([] { return new ZTips(); });
}

ZTips::ZTips() : _view(ZArtwork::build("ZTipsUi")) {
  _tipsText = &rt::child<rt::TextField>(*_view, "tipsText");
  _bg = &rt::child<rt::DisplayObject>(*_view, "bg");
  _tipsText->mouseEnabled = false;
  // The field grows with its text, so a taller text lifts the toast and keeps its lower edge in place.
  _tipsText->setAutoSize(rt::AutoSize::Center);
}

void ZTips::setMsg(const std::string& html) {
  _msg = html;
  _tipsText->setHtmlText(html);
}

void ZTips::setErrMsg(const std::string& code) { setMsg(ZerrCode::getMsg(code)); }

void ZTips::show() {
  const auto& root = Zconfig::gameStage();
  root->addChild(_view);
  // Scaled before the view is measured, since its height may depend on the background. A view 60
  // high on the 960 stage lands at y = 960 - 60 - 90 = 810.
  _bg->setScaleY(0.5);
  _view->setPos((Zconfig::width - _view->width()) / 2, Zconfig::height - _view->height() - BOTTOM_GAP);
  _view->setVisible(true);
  // One timer serves every show, so its listener is connected once.
  if (!_timer) {
    _timer = std::make_unique<rt::Timer>(SHOW_MS, 1);
    _connections += _timer->on(rt::ev::Timer, [this](rt::Event&) { _onTimeUp(); });
  }
  _timer->setRepeatCount(1);
  _timer->reset();
  _timer->start();
}

void ZTips::_onTimeUp() {
  const auto& root = Zconfig::gameStage();
  // A view that is already detached, or held by another parent, is left alone.
  if (_view->parent() == root.get()) root->removeChild(_view.get());
}

void ZTips::showCustomMsg(const std::string& html) {
  setMsg(html);
  show();
}

void ZTips::showErr(const std::string& code) {
  setErrMsg(code);
  show();
  ZProcessing::getInstance().hide();
}

void ZTips::showErrByErrCodeId(int code) { showErr(std::to_string(code)); }

void ZTips::setRewardMsg(int xp, int xp2, int xp3, int silver, int silver2, int silver3) {
  std::string s = "获得XP:" + std::to_string(xp);
  if (xp2 != 0) s += "+" + std::to_string(xp2);
  if (xp3 != 0) s += "+" + std::to_string(xp3);
  s += "，银币:" + std::to_string(silver);
  if (silver2 != 0) s += "+" + std::to_string(silver2);
  if (silver3 != 0) s += "+" + std::to_string(silver3);
  setMsg(s);
}

std::string ZTips::getRewardHtmlTxt(int xp, int xp2, int xp3, int silver, int silver2, int silver3) {
  std::string s = "主银，您获得了" + keyFont("XP:" + std::to_string(xp));
  // The plus sign stays outside the highlight: 120 and 30 give a coloured "XP:120", a plain "+"
  // and a coloured "30".
  for (int bonus : {xp2, xp3})
    if (bonus != 0) s += "+" + keyFont(std::to_string(bonus));
  s += "，" + keyFont("银币:" + std::to_string(silver));
  for (int bonus : {silver2, silver3})
    if (bonus != 0) s += "+" + keyFont(std::to_string(bonus));
  return s + "。";
}

void ZTips::hide() { _view->setVisible(false); }
