#pragma once
// The player's friends, as the server last pushed them at login, keyed by player id. Each push replaces the whole
// list; nothing on the client changes it, and nothing is repainted by a push: the friend screen reads the list
// when it is shown.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZFriend2/ZfriendModelOne.h"

class ZfriendModel {
 public:
  static ZfriendModel& getInstance();
  ZfriendModel(const ZfriendModel&) = delete;
  ZfriendModel& operator=(const ZfriendModel&) = delete;

  /// Handler of the friend list push: the result first, then one record per field. A record is read from the
  /// field's first backtick piece, its values joined by "^"; a later record with an earlier one's id overwrites it.
  void initZfriendModel(const std::vector<std::string>& fields);

  /// Every friend, highest level first (equal levels by player id, lowest first).
  [[nodiscard]] std::vector<std::shared_ptr<ZfriendModelOne>> getFriendArr() const;
  /// "好友数量：" with the number of friends, "/" and the player's level.
  [[nodiscard]] std::string getFriendNumDesc() const;
  /// The friend of this id, or null.
  [[nodiscard]] std::shared_ptr<ZfriendModelOne> getFriendModelOne(uint32_t puid) const;
  [[nodiscard]] std::size_t size() const { return _friends.size(); }

  /// Forgets everything of the account it was filled for (a return to the login screen).
  void clearModelData() { _friends.clear(); }

  static constexpr const char* FRIEND_NUM_DESC = "好友数量：";

 private:
  ZfriendModel() = default;

  std::map<uint32_t, std::shared_ptr<ZfriendModelOne>> _friends;
};
