#pragma once
// The troop model. Until the feature is built, the operations that other parts call do nothing.

#include <optional>
#include <string>

class ZTroop2Model {
 public:
  static ZTroop2Model& getInstance();

  /// How the next troop seat is unlocked, as the server last said; absent before that.
  std::optional<std::string> unlockTroopCondition;

  /// Whether the seat strip stands outside the troop screen, so that a tap in it opens the troop screen first.
  void setIsNeedShow(bool isNeedShow) { _isNeedShow = isNeedShow; }
  [[nodiscard]] bool getIsNeedShow() const { return _isNeedShow; }

 private:
  ZTroop2Model() = default;
  bool _isNeedShow = false;
};
