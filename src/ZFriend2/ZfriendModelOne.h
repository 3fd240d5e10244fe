#pragma once
// One friend of the player, read from one friend record of the server's friend list push.

#include <cstdint>
#include <string>
#include <vector>

class ZfriendModelOne {
 public:
  /// Fills the friend from the seven values of one record: id, nickname, level, attack maximum and minimum,
  /// defence maximum and minimum. A number that is missing or is no number reads as 0, a missing text as "".
  void initZfriendModelOne(const std::vector<std::string>& values);

  [[nodiscard]] uint32_t getPuid() const { return puid; }
  /// The nickname as the server sent it; shown as plain text.
  [[nodiscard]] const std::string& getNickName() const { return nickName; }
  [[nodiscard]] int getLevel() const { return level; }
  /// The attack range, "min~max".
  [[nodiscard]] std::string getApDesc() const;
  /// The defence range, "min~max".
  [[nodiscard]] std::string getDefendDesc() const;

  uint32_t puid = 0;
  std::string nickName;
  int level = 0;
  int apMax = 0;
  int apMin = 0;
  int defendMax = 0;
  int defendMin = 0;
};
