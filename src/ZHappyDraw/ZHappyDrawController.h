#pragma once
// The lucky draw controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZHappyDrawController {
 public:
  static ZHappyDrawController& getInstance();

  /// Fills the gold or the silver board.
  void handleLoginDrawData(unsigned code, const std::vector<std::string>& fields);
  /// Reveals the cards of a draw.
  void handleDrawResult(unsigned code, const std::vector<std::string>& fields);

 private:
  ZHappyDrawController() = default;
};
