#pragma once
// One opponent row of the plunder lists, over the artwork ZRIOne. It keeps the values of the opponent the server
// offered (`opponentRow`: player id, level, nickname, attack maximum and minimum, the experience and silver of a
// win with their mount bonuses, the experience of a loss and the silver lost), shows the nickname, the level and
// the attack range, and its fight button opens the fight preview against that opponent. Rows are made and
// re-filled by the plunder controller, which caches them by tab and place.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display.h"
#include "runtime/events.h"

class ZReaveItem2One : public rt::Container {
 public:
  static constexpr const char* SYMBOL = "ZRIOne";
  /// The height of one row in its list; rows stand one below the other.
  static constexpr double HEIGHT = 128;

  explicit ZReaveItem2One(const std::vector<std::string>& values);

  /// Keeps the values as targetUser, reads the row's fields from them and writes its texts; a missing value or
  /// one that is no number reads as 0 (the nickname as empty).
  void render(const std::vector<std::string>& values);

  [[nodiscard]] uint32_t getPuid() const { return _puid; }

  /// The row's values as the server sent them, for the fight preview.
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

  /// The row's texts and fight button (tests read them).
  [[nodiscard]] rt::TextField& nickname() const { return *_nickname; }
  [[nodiscard]] rt::TextField& lv() const { return *_lv; }
  [[nodiscard]] rt::TextField& apTxt() const { return *_apTxt; }
  [[nodiscard]] rt::DisplayObject& btnFight() const { return *_btnFight; }

 private:
  /// Remembers this opponent as the target and opens the fight preview for an item plunder.
  void _clkFightBtn();

  uint32_t _puid = 0;
  rt::TextField* _nickname = nullptr;
  rt::TextField* _lv = nullptr;
  rt::TextField* _apTxt = nullptr;
  rt::DisplayObject* _btnFight = nullptr;
  rt::Connections _connections;
};
