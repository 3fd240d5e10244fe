#pragma once
// The target of item plunder: the player id of the opponent whose fight button was pressed last. It is kept for
// the run, so the result dialog's attack-again button fights the same player even after the list has changed.

#include <cstdint>

class ZReaveItem2Model {
 public:
  static ZReaveItem2Model& getInstance();
  ZReaveItem2Model(const ZReaveItem2Model&) = delete;
  ZReaveItem2Model& operator=(const ZReaveItem2Model&) = delete;

  void setPuid(uint32_t puid) { _puid = puid; }
  [[nodiscard]] uint32_t getPuid() const { return _puid; }

  /// Forgets everything of the account it was filled for (a return to the login screen).
  void clearModelData();

 private:
  ZReaveItem2Model() = default;

  uint32_t _puid = 0;
};
