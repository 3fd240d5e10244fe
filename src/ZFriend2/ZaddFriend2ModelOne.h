#pragma once
// One player the server offers as a friend, read from one candidate record of a candidate list.

#include <cstdint>
#include <string>
#include <vector>

class ZaddFriend2ModelOne {
 public:
  /// Fills the candidate from the five values of one record: id, nickname, level, attack maximum and minimum.
  /// A number that is missing or is no number reads as 0, a missing text as "".
  void initZaddFriend2ModelOne(const std::vector<std::string>& values);

  [[nodiscard]] uint32_t getPuid() const { return puid; }
  /// The nickname as the server sent it; shown as plain text.
  [[nodiscard]] const std::string& getNickName() const { return nickName; }
  [[nodiscard]] int getLevel() const { return level; }
  /// The attack range, "min~max".
  [[nodiscard]] std::string getApDesc() const;
  /// A candidate's defence is not told: always "?".
  [[nodiscard]] std::string getDefendDesc() const { return "?"; }

  uint32_t puid = 0;
  std::string nickName;
  int level = 0;
  int apMax = 0;
  int apMin = 0;
};
