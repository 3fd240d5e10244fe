#pragma once
// Another player's troop, as the answer to a troop request (FRIEND_TROOP_MSG) sends it: the troop's total attack
// and defence ranges, one seat per hero in troop order, and which hero the popup shows. Every answer replaces
// the troop, selects the first hero and dispatches the change event; the popup opens on it.

#include <memory>
#include <string>
#include <vector>

#include "runtime/events.h"

class ZfriendTroopHeroSeat;

class ZfriendTroopModel : public rt::EventDispatcher {
 public:
  static ZfriendTroopModel& getInstance();
  ZfriendTroopModel(const ZfriendTroopModel&) = delete;
  ZfriendTroopModel& operator=(const ZfriendTroopModel&) = delete;

  /// Reads the answer (the fields after the code, the result first): the four ranges joined by the backtick,
  /// then one hero record a field.
  void initZfriendTroopModel(const std::vector<std::string>& fields);

  [[nodiscard]] std::string getApDesc() const;
  [[nodiscard]] std::string getDefendDesc() const;
  [[nodiscard]] const std::vector<std::shared_ptr<ZfriendTroopHeroSeat>>& seats() const {
    return _friendTroopHeroSeatArr;
  }
  /// The seat at an index, or null.
  [[nodiscard]] std::shared_ptr<ZfriendTroopHeroSeat> seatAt(int index) const;

  int apMin = 0;
  int apMax = 0;
  int defendMin = 0;
  int defendMax = 0;
  /// The index of the hero on the card face.
  int nowShowHeroIndex = 0;

 private:
  ZfriendTroopModel() = default;

  std::vector<std::shared_ptr<ZfriendTroopHeroSeat>> _friendTroopHeroSeatArr;
};
