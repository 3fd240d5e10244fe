#pragma once
// The troop controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZTroop2Controller {
 public:
  static ZTroop2Controller& getInstance();

  /// Stores the troop totals of attack and defence.
  void handleSetApAndDp(const std::vector<std::string>& fields);

 private:
  ZTroop2Controller() = default;
};
