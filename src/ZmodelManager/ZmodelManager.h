#pragma once
// Empties the feature pools when the server asks for it (before it sends them anew), and everything of the
// player when the client goes back to the login screen, so that the next login, perhaps of another account,
// starts from nothing.

class ZmodelManager {
 public:
  static ZmodelManager& getInstance();
  ZmodelManager(const ZmodelManager&) = delete;
  ZmodelManager& operator=(const ZmodelManager&) = delete;

  /// Empties, in this order, the main guide's steps, the hero cards, the gate tasks, the item cards and the quest
  /// pool.
  void clearModelData();
  /// Empties every model that holds the player's data, the account among them: the pools above, then the troop
  /// seats, mail, goods counts, activities, login reward, lucky-draw boards, arena and plunder rows, the open
  /// gates and the gates' current chapters.
  void clearPlayerData();

 private:
  ZmodelManager() = default;
};
