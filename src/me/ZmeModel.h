#pragma once
// The player's account as the game server sent it.

#include <string>
#include <vector>

class ZmeModel {
 public:
  static ZmeModel& getInstance();

  /// The nickname; empty until the first login result.
  std::string nick;

  /// Handles a login result: fills the account and shows the game.
  void handleLoginResult(const std::vector<std::string>& fields);
  /// Handles the troop's seats and hero count.
  void handleHeroCastInfo(const std::vector<std::string>& fields);
  /// The platform id that login and nickname requests send: platformId of Zconfig, with 0 sent as 1.
  [[nodiscard]] static int getPlatformIdWithoutZero();

 private:
  ZmeModel() = default;
};
