#pragma once
// The players the server last offered as friends (its list of suggestions, or the result of a search by name),
// keyed by player id. Each answer replaces the whole pool.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZFriend2/ZaddFriend2ModelOne.h"

class ZAddFriend2Model {
 public:
  static ZAddFriend2Model& getInstance();
  ZAddFriend2Model(const ZAddFriend2Model&) = delete;
  ZAddFriend2Model& operator=(const ZAddFriend2Model&) = delete;

  /// Fills the pool from a candidate list answer: the result first, then one record per field, its values
  /// joined by the backtick. A later record with an earlier one's id overwrites it in the earlier one's place.
  void initZAddFriend2Model(const std::vector<std::string>& fields);

  /// The candidates, in the order in which the server listed them.
  [[nodiscard]] const std::vector<std::shared_ptr<ZaddFriend2ModelOne>>& getAddFriendArr() const { return _list; }
  /// The candidate of this id, or null.
  [[nodiscard]] std::shared_ptr<ZaddFriend2ModelOne> getAddFriendOne(uint32_t puid) const;

  /// Forgets everything of the account it was filled for (a return to the login screen).
  void clearModelData() { _list.clear(); }

 private:
  ZAddFriend2Model() = default;

  std::vector<std::shared_ptr<ZaddFriend2ModelOne>> _list;
};
