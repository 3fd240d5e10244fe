/*
 * Draws one activity as a row and sends the request of its mode: a claim from the row's own
 * button, an exchange from the button inside a reward box. Both requests use the activity kept by
 * the last init call. A box is created the first time its index is needed and is later hidden and
 * refilled, so a row going from three offers to one keeps three boxes and uses one.
 */
#include "ZActivity/ZcardlistActivityOneWrap.h"

#include "ZActivity/ZactivityOffterBoxWrap.h"
#include "ZActivity/ZactivityOneModel.h"
#include "ZActivity/ZactivityRewardWrap.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "config/ZconfigLocation.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"

namespace {

constexpr const char* DRAW_TXT = "领取";
constexpr double FINISHED_ALPHA = 0.5;

void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }

}  // namespace

ZcardlistActivityOneWrap::ZcardlistActivityOneWrap() : _view(ZArtwork::build(SYMBOL)) {
  rt::child<rt::TextField>(*_view, "drawTxt").setText(DRAW_TXT);
  // Registered once for the life of the row, so the handler asks _claimOn at each press whether
  // the activity shown now can be claimed.
  _connections += rt::child<rt::DisplayObject>(*_view, "drawBtn").on(rt::ev::MouseDown, [this](rt::Event&) {
    if (_claimOn) _clkDraw();
  });
}

// Both box types are complete here, which the unique_ptrs in the pools need in order to delete
// them.
ZcardlistActivityOneWrap::~ZcardlistActivityOneWrap() = default;

void ZcardlistActivityOneWrap::initZcardlistActivityOneWrap(const std::shared_ptr<ZactivityOneModel>& activity) {
  // A null activity changes nothing: the row goes on showing the one before it and sending its id.
  if (!activity) return;
  _activityModelOne = activity;
  const ZactivityOneModel& a = *activity;
  rt::child<rt::TextField>(*_view, "activityName").setText(a.activityName);
  rt::child<rt::TextField>(*_view, "activityTimeOverStr").setText(a.activityOverStr);
  _view->setAlpha(a.isFinish == 1 ? FINISHED_ALPHA : 1);

  const ZlocTable loc = ZconfigLocation::ZCardList2View();
  const auto& at = loc.entry("activity");
  const bool change = a.rewardType == ZconfigGame::ZACTIVITY_REWARD_TYPE.change;

  // All boxes are hidden first, so those beyond the new activity's count stay out of sight.
  for (auto& box : _offerBoxes) box->view()->setVisible(false);
  const double offerY = ZconfigLocation::ZactivitySelView().entry("ZactivityOffterBoxWrap").y;
  // Spare boxes still hold the offer of an earlier activity; this count is what keeps them out of
  // offerBoxes and so out of the request.
  _offersInUse = a.offterArr.size();
  for (std::size_t i = 0; i < a.offterArr.size(); ++i) {
    // Each pass adds at most the one box it lacks, so i never gets past the pool's size. The
    // position depends on the index alone and is set only here: index 2 stands two offBoxOneSpace
    // steps after offerBoxOnePreSpace.
    if (i == _offerBoxes.size()) {
      auto box = std::make_unique<ZactivityOffterBoxWrap>();
      box->view()->name = "offerBox" + std::to_string(i + 1);
      box->view()->setPos(at.get("offerBoxOnePreSpace") + double(i) * at.get("offBoxOneSpace"), offerY);
      _view->addChild(box->view());
      _offerBoxes.push_back(std::move(box));
    }
    // The box points into the activity, which it keeps alive.
    _offerBoxes[i]->initZactivityOffterBoxWrap(std::shared_ptr<ZactivityOffer>(activity, &activity->offterArr[i]));
    // Outside the exchange mode the offer boxes are filled all the same but stay hidden.
    _offerBoxes[i]->view()->setVisible(change);
  }

  for (auto& box : _rewardBoxes) box->view()->setVisible(false);
  for (std::size_t j = 0; j < a.rewardObj.size(); ++j) {
    if (j == _rewardBoxes.size()) {
      auto box = std::make_unique<ZactivityRewardWrap>(a.rewardType, [this] { clickSwitchBtn(); });
      box->view()->name = "rewardBox" + std::to_string(j + 1);
      _view->addChild(box->view());
      _rewardBoxes.push_back(std::move(box));
    }
    ZactivityRewardWrap& box = *_rewardBoxes[j];
    // Unlike an offer box, a reward box is placed again on every call, because its place depends
    // on the mode: one fixed spot for an exchange, side by side for a claim.
    if (change) {
      box.view()->setPos(at.get("rewardBoxOneX"), at.get("rewardBoxOneY"));
    } else {
      box.view()->setPos(at.get("rewardBoxOnePreSpace") + double(j) * at.get("rewardBoxOneSpace"),
                         at.get("rewardBoxOneY2"));
    }
    box.setRewardType(a.rewardType);
    box.initZactivityRewardWrap(a, a.rewardObj[j]);
    box.view()->setVisible(true);
  }

  _claimOn = !change;
  rt::child<rt::DisplayObject>(*_view, "drawBtn").setVisible(_claimOn);
  rt::child<rt::DisplayObject>(*_view, "drawTxt").setVisible(_claimOn);
}

// The row keeps ownership. The pointers hold as long as the row lives, since the pool only grows
// and its growth moves the unique_ptrs, not the boxes.
std::vector<ZactivityOffterBoxWrap*> ZcardlistActivityOneWrap::offerBoxes() const {
  std::vector<ZactivityOffterBoxWrap*> boxes;
  for (std::size_t i = 0; i < _offersInUse && i < _offerBoxes.size(); ++i) boxes.push_back(_offerBoxes[i].get());
  return boxes;
}

void ZcardlistActivityOneWrap::_clkDraw() {
  clickSound();
  if (!_activityModelOne) return;
  Zsock::getSock().send(ZsrvCode::ACTIVITY_DRAW, {std::to_string(_activityModelOne->id)});
}

// The ids are gathered from the boxes in use, one field per offer even when nothing is ticked.
// Activity 7 with two offers and card 11 ticked for the second sends "7", "" and "11".
void ZcardlistActivityOneWrap::clickSwitchBtn() {
  clickSound();
  if (!_activityModelOne) return;
  std::vector<std::string> fields{std::to_string(_activityModelOne->id)};
  for (const ZactivityOffterBoxWrap* box : offerBoxes()) fields.push_back(box->getOffMsg());
  Zsock::getSock().send(ZsrvCode::ACTIVITY_SWITCH, fields);
}
