#pragma once
// A plunder target as the server sends it, one opponent row of the item or fragment plunder lists:
// id`level`nickname`maxAp`minAp`winExp`winExpHorse`winSilver`winSilverHorse`loseExp`loseSilver.

#include <cstdint>
#include <string>
#include <vector>

struct ZfightTarget {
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

  /// Reads the values after the row's id; a value missing or no number reads as 0, the nickname as empty.
  void readTarget(const std::vector<std::string>& row);
};
