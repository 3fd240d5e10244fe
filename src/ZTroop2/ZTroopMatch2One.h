#pragma once
// One row of the troop comparison: the attacker's hero at a place of its troop on the left half, the defender's
// hero at the same place on the right half. A half without a hero shows nothing.

#include <memory>
#include <optional>
#include <string>

#include "runtime/display.h"

class ZTroopMatch2One {
 public:
  /// The artwork symbol a row stands on.
  static constexpr const char* SYMBOL = "ZTroopMatchOneUi";

  /// A row from the attacker's unit and the defender's unit at one place; either may be absent.
  ZTroopMatch2One(const std::optional<std::string>& atkUnit, const std::optional<std::string>& defUnit);

  /// The heroes' names as shown: the rebirth tier, a middle dot and the hero's name; empty for no hero.
  [[nodiscard]] std::string getAtkNick() const { return _atkNick; }
  [[nodiscard]] std::string getDefNick() const { return _defNick; }

  int atkHid = 0;
  int defHid = 0;
  int atkAbility = 0;
  int defAbility = 0;
  std::string atkTurnName, defTurnName;
  std::string atkDesc, defendDesc;

  [[nodiscard]] const std::shared_ptr<rt::Container>& view() const { return _view; }

 private:
  struct Half {
    const char* nick;
    const char* ability;
    const char* box;
    const char* skill;
    const char* icon;
  };
  /// Reads one unit into the half's values and shows it; returns the name shown.
  std::string _fill(const std::optional<std::string>& unit, const Half& half, int& hid, int& ability,
                    std::string& turnName, std::string& desc);

  std::shared_ptr<rt::Container> _view;
  std::string _atkNick;
  std::string _defNick;
};
