#pragma once
// Empties the feature pools when the server asks for it (before it sends them anew). The account itself is kept.

class ZmodelManager {
 public:
  static ZmodelManager& getInstance();
  ZmodelManager(const ZmodelManager&) = delete;
  ZmodelManager& operator=(const ZmodelManager&) = delete;

  /// Empties, in this order, the main guide's steps, the hero cards, the gate tasks, the item cards and the quest
  /// pool.
  void clearModelData();

 private:
  ZmodelManager() = default;
};
