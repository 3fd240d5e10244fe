#pragma once
// The player's account as the game server sent it.

#include <string>

class ZmeModel {
 public:
  static ZmeModel& getInstance();

  /// The nickname; empty until the first login result.
  std::string nick;

 private:
  ZmeModel() = default;
};
