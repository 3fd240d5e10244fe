#pragma once
// The client's own named events. Every pooled object is made with its type alone, so info is always "".

#include <map>
#include <memory>
#include <string>

#include "runtime/events.h"

class ZcustomEvent : public rt::Event {
 public:
  explicit ZcustomEvent(std::string type, std::string info = "") : rt::Event(std::move(type)), info(std::move(info)) {}

  std::string info;

  static constexpr const char* TRAIN_HERO_UP_SUCCESS = "trainHeroUpSuccess";
  static constexpr const char* TRAIN_ITEM_UP_SUCCESS = "trainItemUpSuccess";
  static constexpr const char* TURN_HERO_SUCCESS = "turnHeroSuccess";
  static constexpr const char* ALTHETIC_SHOW = "altheticShow";
  static constexpr const char* ALTHETIC_COUNT_DOWN = "altheticCountDown";
  static constexpr const char* LOGIN_REWARD_OPEN = "loginRewardOpen";
  static constexpr const char* LOGIN_REWARD_FINISH = "loginRewardFinish";
  static constexpr const char* SHOW = "show";
  static constexpr const char* HIDE = "hide";
  static constexpr const char* MALL_SHOW_PAY = "mall_show_pay";
  static constexpr const char* MALL_HIDE_PAY = "mall_hide_pay";
  static constexpr const char* MOVE_OUT = "move_out";
  static constexpr const char* MOVE_IN = "move_in";
  static constexpr const char* MALL_GOOD_NUM_CHG = "mall_good_num_chg";
  static constexpr const char* SHOW_UPDATE_VIEW = "show_update_view";
  static constexpr const char* BATTLE_PLAY = "BATTLE_PLAY";

  /// The one event of this type in the class's own pool (the mall model's), made on first ask; another object
  /// than the manager's event of the same type. Its dispatch state is cleared for a new dispatch.
  static ZcustomEvent& getCustomEvent(const std::string& type);
};

// A pool of named events, one object per type (any text), never released.
class ZcustomEventPool {
 public:
  ZcustomEvent& get(const std::string& type);

 private:
  std::map<std::string, std::unique_ptr<ZcustomEvent>, std::less<>> _events;
};
