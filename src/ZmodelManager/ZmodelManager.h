#pragma once
// Empties the feature pools when the server asks for it (before it sends them anew), and everything of the
// player when the client goes back to the login screen, so that the next login, perhaps of another account,
// starts from nothing.

#include "runtime/events.h"

class ZmodelManager : public rt::EventDispatcher {
 public:
  static ZmodelManager& getInstance();

  /// Dispatched by clearPlayerData: the screens' controllers that keep rows of the player forget them.
  static constexpr const char* PLAYER_DATA_CLEAR = "playerDataClear";

  /// Empties, in this order, the main guide's steps, the hero cards, the gate tasks, the item cards and the quest
  /// pool.
  void clearModelData();
  /// Empties every model that holds the player's data, the account among them: the pools above, then the troop
  /// seats, mail, goods counts, activities, login reward, lucky-draw boards, arena and plunder rows, the open
  /// gates and the gates' current chapters; it announces PLAYER_DATA_CLEAR for what the screens keep.
  void clearPlayerData();

 private:
  ZmodelManager() = default;
};
