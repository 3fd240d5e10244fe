#pragma once
// The fragment plunder controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

#include "runtime/events.h"

class ZReaveMaterial2Controller {
 public:
  static ZReaveMaterial2Controller& getInstance();

  /// Tap on a plunder button: opens the fragment plunder screen for the fragment last chosen.
  void clkReaveMaterialBtn(rt::Event& e);

  /// Sends the fight for the fragment chosen against the opponent remembered.
  void attack();
  /// Shows the opponents of a fragment plunder.
  void handleList(const std::vector<std::string>& fields);
  /// Books the outcome of a fragment plunder fight.
  void handlePkRes(const std::vector<std::string>& fields);
  /// Adds an item won in a fight and shows it.
  void handlePkGetBook(const std::vector<std::string>& fields);

 private:
  ZReaveMaterial2Controller() = default;
};
