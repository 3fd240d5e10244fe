#pragma once
// The target of fragment plunder: the player id of the holder whose fight button was pressed last. It is kept for
// the run, so the result dialog's attack-again button fights the same holder. The fragment itself is the
// book-mix screen's lastClkMaterialId.

#include <cstdint>

class ZReaveMaterial2Model {
 public:
  static ZReaveMaterial2Model& getInstance();
  ZReaveMaterial2Model(const ZReaveMaterial2Model&) = delete;
  ZReaveMaterial2Model& operator=(const ZReaveMaterial2Model&) = delete;

  void setPuid(uint32_t puid) { _puid = puid; }
  [[nodiscard]] uint32_t getPuid() const { return _puid; }

  /// Forgets the target (a return to the login screen).
  void clearModelData() { _puid = 0; }

 private:
  ZReaveMaterial2Model() = default;

  uint32_t _puid = 0;
};
