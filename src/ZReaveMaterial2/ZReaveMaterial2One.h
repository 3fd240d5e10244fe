#pragma once
// One holder row of the fragment plunder list, over the artwork ZRMOne: the values of the `opponentRow` the
// server offered, read and shown as the item plunder row reads and shows them, and a fight button that opens
// the fight preview for a fragment plunder against that holder.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/events.h"

class ZReaveMaterial2One : public rt::Container {
 public:
  static constexpr const char* SYMBOL = "ZRMOne";
  /// The height of one row in the list.
  static constexpr double HEIGHT = 128;

  explicit ZReaveMaterial2One(const std::vector<std::string>& values);

  /// Keeps the values as targetUser, reads the row's fields and writes its texts; a missing value or one that is
  /// no number reads as 0 (the nickname as empty).
  void render(const std::vector<std::string>& values);

  [[nodiscard]] uint32_t getPuid() const { return _puid; }

  std::vector<std::string> targetUser;
  uint32_t level = 0;
  std::string nick;
  int32_t maxAp = 0;
  int32_t minAp = 0;
  int32_t winExpInc = 0;
  int32_t winExpIncHorse = 0;
  int32_t winVmInc = 0;
  int32_t winVmIncHorse = 0;
  int32_t loseExpInc = 0;
  int32_t loseVmMin = 0;

  [[nodiscard]] rt::TextField& nickname() const { return *_nickname; }
  [[nodiscard]] rt::TextField& lv() const { return *_lv; }
  [[nodiscard]] rt::TextField& apTxt() const { return *_apTxt; }
  [[nodiscard]] rt::DisplayObject& btnPk() const { return *_btnPk; }

 private:
  /// Remembers this holder as the target and opens the fight preview for a fragment plunder.
  void _clkPkBtn();

  uint32_t _puid = 0;
  rt::TextField* _nickname = nullptr;
  rt::TextField* _lv = nullptr;
  rt::TextField* _apTxt = nullptr;
  rt::DisplayObject* _btnPk = nullptr;
  rt::Connections _connections;
};
