#pragma once
// The kind of the fight that the preview shows (item plunder or fragment plunder, BATTLE_TYPE of Zconfig) and
// the tip of that kind. The preview's OK button asks it which fight to send.

#include <string>

class ZBattlePreview2Model {
 public:
  static ZBattlePreview2Model& getInstance();
  ZBattlePreview2Model(const ZBattlePreview2Model&) = delete;
  ZBattlePreview2Model& operator=(const ZBattlePreview2Model&) = delete;

  /// Keeps the kind and picks its tip; a kind without a tip keeps the tip it had.
  void setType(int type);
  [[nodiscard]] int getType() const { return _type; }
  [[nodiscard]] const std::string& getWinTips() const { return _winTips; }

 private:
  ZBattlePreview2Model() = default;

  int _type = 0;
  std::string _winTips;
};
