#pragma once
// The troop's totals as the server last sent them (the attack and defence bounds), the text that says how the next
// seat is unlocked, and whether a selection in the seat strip must first open the troop screen.

#include <optional>
#include <string>

class ZTroop2Model {
 public:
  static ZTroop2Model& getInstance();
  ZTroop2Model(const ZTroop2Model&) = delete;
  ZTroop2Model& operator=(const ZTroop2Model&) = delete;

  /// How the next troop seat is unlocked, as the server last said; absent before that.
  std::optional<std::string> unlockTroopCondition;

  /// Whether the seat strip stands outside the troop screen, so that a tap in it opens the troop screen first.
  void setIsNeedShow(bool isNeedShow) { _isNeedShow = isNeedShow; }
  [[nodiscard]] bool getIsNeedShow() const { return _isNeedShow; }

  // The troop's attack and defence bounds, 0 until the first totals push.
  [[nodiscard]] int getMinAp() const { return _minAp; }
  [[nodiscard]] int getMaxAp() const { return _maxAp; }
  [[nodiscard]] int getMinDp() const { return _minDp; }
  [[nodiscard]] int getMaxDp() const { return _maxDp; }

  /// Stores the attack bounds (the controller then writes the range on every screen that shows it).
  void setMinApAndMaxAp(int min, int max);
  /// Stores the defence bounds (the controller then writes the range on every screen that shows it).
  void setMinDpAndMaxDp(int min, int max);

 private:
  ZTroop2Model() = default;

  bool _isNeedShow = false;
  int _minAp = 0;
  int _maxAp = 0;
  int _minDp = 0;
  int _maxDp = 0;
};
