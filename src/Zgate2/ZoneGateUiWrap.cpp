/*
 * Runs one row of a gate list: it fills the artwork from the gate table, counts down a cool time
 * and asks the server to enter the gate. initZoneGateUiWrap binds the row to a gate and hides the
 * cool time; changeZoneGateUiWrap later shows it and starts a one-second timer. Each tick looks
 * the gate up in ZgateModel by gateId, so the row keeps no copy of the expiry and follows whatever
 * the model holds at that moment.
 */
#include "Zgate2/ZoneGateUiWrap.h"

#include "Zgate2/ZgateModel.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zsock.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "data/ZgatePrototype.h"
#include "runtime/artwork.h"

ZoneGateUiWrap::ZoneGateUiWrap() : _view(ZArtwork::build(SYMBOL)) {
  // These two pointers do not own their objects; the view's tree does, so they hold as long as
  // _view keeps its children.
  _coolTime = &rt::child<rt::TextField>(*_view, "coolTime");
  _boosImg = &rt::child<rt::Container>(*_view, "boosImg");
  _connections +=
      rt::child<rt::DisplayObject>(*_view, "enterBtn").on(rt::ev::Click, [this](rt::Event&) { _clickEnterButton(); });
}

ZoneGateUiWrap::~ZoneGateUiWrap() {
  // The timer exists only once a countdown has been started, so a row whose gate never opened has
  // none to stop.
  if (_myTimer) _myTimer->stop();
}

void ZoneGateUiWrap::initZoneGateUiWrap(int id, double x, double y) {
  gateId = id;
  _view->setPos(x, y);
  const auto* record = ZgatePrototype::getZgatePrototype(id);
  auto text = [&](const char* name, const std::string& value) {
    rt::child<rt::TextField>(*_view, name).setText(value);
  };
  // A gate without a table record still gets a row: its texts are blanked, so nothing of an
  // earlier filling stays, and the level reads 0.
  text("gateName", record ? record->gateName : "");
  text("gateDesc", record ? record->gateDesc : "");
  text("freeReward", record ? record->freeRewardDesc : "");
  text("feeReward", record ? record->feeRewardDesc : "");
  text("gateOpenLevel", std::string(OPEN_LEVEL) + std::to_string(record ? record->openLevel : 0));
  _coolTime->setVisible(false);

  _imgUrl = record && !record->img.empty() ? Zcommon::getResourceUrl("hero", record->img) : "";
  // A load still running for an earlier gate is cancelled, as is this one when the row goes.
  _pictureLoad.clear();
  _pictureLoad += Zcommon::url2bitmap(_imgUrl, [this](const rt::Picture& picture, const std::string&) {
    auto bitmap = std::make_shared<rt::Bitmap>(picture);
    const ZlocTable loc = ZconfigLocation::ZgateView();
    Zcommon::setCompLoaction(*bitmap, "ZoneGateUiWrapImgPos", loc);
    _boosImg->addChild(bitmap);
  });
}

// The argument is not used, since each tick reads the expiry from the model. The model must
// therefore hold the new value before the next tick.
void ZoneGateUiWrap::changeZoneGateUiWrap(uint32_t) {
  _coolTime->setVisible(true);
  // The timer is made once and reused. Making the subscription here on each call would run _tick
  // several times a second.
  if (!_myTimer) {
    _myTimer = std::make_unique<rt::Timer>(TICK_MS);
    _connections += _myTimer->on(rt::ev::Timer, [this](rt::Event&) { _tick(); });
  }
  _myTimer->reset();
  _myTimer->start();
}

void ZoneGateUiWrap::_tick() {
  const auto& gates = ZgateModel::getInstance();
  const auto gate = gates.gatePool.find(gateId);
  // A gate the model does not hold is treated like a closed one.
  if (gate == gates.gatePool.end() || gate->second.isOpen != 1) {
    // Closed again (another account logged in): a closed gate shows no cool time.
    _coolTime->setVisible(false);
    _myTimer->stop();
    return;
  }
  const uint32_t expire = gate->second.coolTime;
  _coolTime->setText(Ztime::getFitureTimeStr(expire));
  // Once it reads zero there is nothing more to count; a new expiry restarts the timer.
  if (Ztime::getFitureTime(expire) == 0) _myTimer->stop();
}

void ZoneGateUiWrap::_clickEnterButton() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  // The click changes nothing in the row itself; it only sends the gate id as decimal text.
  Zsock::getSock().send(ZsrvCode::GATE_ENTER_ASK, {std::to_string(gateId)});
}
