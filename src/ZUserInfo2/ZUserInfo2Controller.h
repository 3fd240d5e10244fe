#pragma once
// The player information panel's controller. Until the feature is built, the operations that other parts call do
// nothing.

#include <string>
#include <vector>

class ZUserInfo2Controller {
 public:
  static ZUserInfo2Controller& getInstance();

  /// Updates the energy and its countdowns.
  void handUpdateEnergy(const std::vector<std::string>& fields);
  /// Updates the strength and its countdowns.
  void handUpdateStrength(const std::vector<std::string>& fields);
  /// Updates the mount bonuses.
  void handleHorseData(const std::vector<std::string>& fields);

 private:
  ZUserInfo2Controller() = default;
};
