#pragma once
// Empties the feature pools when the server asks for it. Until the feature is built, the operations that other parts
// call do nothing.

class ZmodelManager {
 public:
  static ZmodelManager& getInstance();

  /// Empties the guide steps, the card pools, the gate tasks and the quest pool.
  void clearModelData();

 private:
  ZmodelManager() = default;
};
