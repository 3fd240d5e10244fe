/*
 * Fills one reward box and switches it between two looks: the repeat text with either the exchange
 * button or the countdown, or else the name and count with the countdown while it runs. The
 * constructor looks the parts up once, and each init call refills them. On a reused box
 * setRewardType has to come before the init call, because the fill and the later end of the
 * countdown both go by _rewardType.
 */
#include "ZActivity/ZactivityRewardWrap.h"

#include "ZActivity/ZActivityModel.h"
#include "ZActivity/ZactivityOneModel.h"
#include "ZcardShowMan/ZcardShowMan.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/ZcountDown.h"
#include "common/ZserverFields.h"
#include "common/Ztime.h"
#include "config/Zconfig.h"
#include "config/ZconfigGame.h"
#include "runtime/artwork.h"

namespace {

constexpr const char* CHANGE_TXT = "兑换";

bool isChange(int rewardType) { return rewardType == ZconfigGame::ZACTIVITY_REWARD_TYPE.change; }

}  // namespace

// The fields and the button are kept as raw pointers into the tree that _view holds, so they must
// not be used once those children are gone.
ZactivityRewardWrap::ZactivityRewardWrap(int rewardType, std::function<void()> onSwitch)
    : _rewardType(rewardType), _view(ZArtwork::build(SYMBOL)) {
  const rt::Container& root = *_view;
  _bg = rt::childPtr<rt::Container>(root, "bg");
  _cardName = &rt::child<rt::TextField>(root, "cardName");
  _rewardNum = &rt::child<rt::TextField>(root, "rewardNum");
  _isRepeat = &rt::child<rt::TextField>(root, "isRepeat");
  _coolTime = &rt::child<rt::TextField>(root, "coolTime");
  _changeTxt = &rt::child<rt::TextField>(root, "changeTxt");
  _switchBtn = &rt::child<rt::DisplayObject>(root, "switchBtn");
  _changeTxt->setText(CHANGE_TXT);
  // Registered once: the box is reused for other activities, and the row it belongs to stays the same.
  _connections += _switchBtn->on(rt::ev::Click, [onSwitch = std::move(onSwitch)](rt::Event&) {
    if (onSwitch) onSwitch();
  });
}

// Defined here because the header only declares ZcountDown, and the unique_ptr needs the full type
// to delete it.
ZactivityRewardWrap::~ZactivityRewardWrap() = default;

void ZactivityRewardWrap::initZactivityRewardWrap(const ZactivityOneModel& activity, const ZactivityReward& reward) {
  const ZActivityModel& model = ZActivityModel::getInstance();
  _isRepeat->setText(activity.getIsRepeatStr());
  _cardName->setText(model.getCardName(reward));
  _rewardNum->setText(std::to_string(reward.offerOrRewardNum));

  while (_bg->numChildren() > 1) (void)_bg->removeChildAt(_bg->numChildren() - 1);
  // Only the first child of _bg is left by now, so pictures of an earlier reward do not remain
  // under the new one.
  ZcardShowMan& pictures = ZcardShowMan::getInstance();
  const int type = zfield::toNumber<int>(reward.type);
  if (type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_GOLD) {
    pictures.loaderGold(_bg);
  } else if (type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_SILVER) {
    pictures.loaderSilver(_bg);
  } else {
    pictures.loadSmallCard(zfield::toNumber<int>(reward.tableType), zfield::toNumber<int>(reward.offerRewardId), _bg);
  }

  // One countdown per box: the one of the box's earlier activity goes first, so none ticks twice.
  _countDown.reset();
  // A cool time that has already passed gets no countdown, so no finish hook will run for it and
  // the visibility has to be settled below.
  const bool running = Ztime::getFitureTime(activity.coolTime) > 0;
  if (running) {
    // The hook holds a plain this, which stays right because the box owns the countdown and cannot
    // be copied or moved.
    _countDown = std::make_unique<ZcountDown>(activity.coolTime, _coolTime,
                                              ZcountDown::Hooks{.onFinish = [this] { _onCoolTimeEnd(); }});
    _countDown->start();
  }

  // Both branches set every part, since a reused box still has the visibility that its previous
  // mode left behind.
  if (isChange(_rewardType)) {
    _isRepeat->setVisible(true);
    _rewardNum->setVisible(false);
    _cardName->setVisible(false);
    initCoolTimeAndBtn(activity.coolTime);
  } else {
    _showSwitch(false);
    _isRepeat->setVisible(false);
    _rewardNum->setVisible(true);
    _cardName->setVisible(true);
    _coolTime->setVisible(running);
  }
}

// Button and countdown text are exact opposites here: one of them shows, never both.
void ZactivityRewardWrap::initCoolTimeAndBtn(uint32_t expire) {
  const bool passed = Ztime::getFitureTime(expire) == 0;
  _showSwitch(passed);
  _coolTime->setVisible(!passed);
}

// The mode is read when the countdown ends: an exchange box gains its button, while a claim box
// merely loses the time text.
void ZactivityRewardWrap::_onCoolTimeEnd() {
  _coolTime->setVisible(false);
  if (isChange(_rewardType)) _showSwitch(true);
}

// The button and its label are separate children, so they have to be switched together.
void ZactivityRewardWrap::_showSwitch(bool on) {
  _switchBtn->setVisible(on);
  _changeTxt->setVisible(on);
}
