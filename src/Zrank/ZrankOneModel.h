#pragma once
// One leaderboard as the server sent it: its rank type, the line about the player's own standing, and the rows
// of players, each kept as the five texts it came with.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ZrankOneModel {
 public:
  /// A row's texts under "level", "nickName", "orderId", "rankValue" and "puid".
  using Row = std::map<std::string, std::string>;

  /// Reads one board: the rank type id, the own standing line, then one row per further value, its parts
  /// joined by "^". A missing part reads as empty.
  void initZrankOneModel(const std::string& text);

  int32_t rankId = 0;
  std::string selfRankDesc;
  std::vector<Row> otherRankArr;
};
