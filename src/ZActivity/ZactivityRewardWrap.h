#pragma once
// One reward box of an activity row: the picture of what the activity gives and, by the row's reward mode,
// either its name and count (a claim) or the repeat text with the exchange button (an exchange). The box counts
// down to the activity's cool time; the exchange button shows once the cool time has passed.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/display.h"
#include "runtime/events.h"

class ZcountDown;
class ZactivityOneModel;
struct ZactivityReward;

class ZactivityRewardWrap {
 public:
  static constexpr const char* SYMBOL = "ZcardListActivityRewardBox";

  /// A box of a reward mode (ZconfigGame::ZACTIVITY_REWARD_TYPE); the exchange button runs onSwitch.
  ZactivityRewardWrap(int rewardType, std::function<void()> onSwitch);
  ~ZactivityRewardWrap();
  ZactivityRewardWrap(const ZactivityRewardWrap&) = delete;
  ZactivityRewardWrap& operator=(const ZactivityRewardWrap&) = delete;

  /// Takes the reward mode of the activity the box is used for next.
  void setRewardType(int rewardType) { _rewardType = rewardType; }
  /// Shows one reward of the activity and (re)starts the box's one countdown to the activity's cool time.
  void initZactivityRewardWrap(const ZactivityOneModel& activity, const ZactivityReward& reward);
  /// The exchange mode's time rule: the button once the moment has passed, else the countdown text.
  void initCoolTimeAndBtn(uint32_t expire);

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  void _onCoolTimeEnd();
  void _showSwitch(bool on);

  int _rewardType = 0;
  std::shared_ptr<rt::Container> _view;
  std::shared_ptr<rt::Container> _bg;
  rt::TextField* _cardName = nullptr;
  rt::TextField* _rewardNum = nullptr;
  rt::TextField* _isRepeat = nullptr;
  rt::TextField* _coolTime = nullptr;
  rt::TextField* _changeTxt = nullptr;
  rt::DisplayObject* _switchBtn = nullptr;
  std::unique_ptr<ZcountDown> _countDown;
  rt::Connections _connections;
};
