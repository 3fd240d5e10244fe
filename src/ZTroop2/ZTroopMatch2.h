#pragma once
// The troop comparison popup. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

#include "runtime/events.h"

class ZTroopMatch2 {
 public:
  static ZTroopMatch2& getInstance();

  /// Shows the attacker's and the defender's troops side by side.
  void handleTroopVs(const std::vector<std::string>& fields);

  /// Tap on a troop comparison button: the fight result popup gives way to the comparison popup.
  void clkTroopMatch(rt::Event& e);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZTroopMatch2() = default;
};
