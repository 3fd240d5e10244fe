#pragma once
// One opponent row of the plunder lists. It keeps the values of the opponent the server offered (`opponentRow`:
// player id, level, nickname, attack maximum and minimum, the experience and silver of a win with their mount
// bonuses, the experience of a loss and the silver lost) and hands the whole list to the fight preview. Rows are
// made and re-filled by the plunder controller, which caches them by tab and place. The row's face (its artwork,
// texts and fight button) is the plunder screen's.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/display.h"

class ZReaveItem2One : public rt::Container {
 public:
  /// The height of one row in its list; rows stand one below the other.
  static constexpr double HEIGHT = 120;

  explicit ZReaveItem2One(const std::vector<std::string>& values);

  /// Keeps the values as targetUser and reads the row's fields from them; a missing value or one that is no
  /// number reads as 0 (the nickname as empty).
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

 private:
  uint32_t _puid = 0;
};
