#pragma once
// The player's owned count of each good, as the game server last gave it. The counts are read by the mall rows,
// the chat's trumpet line, the activities, the quest draw answer and the use-or-buy popup; every change is
// announced by the one pooled event MALL_GOOD_NUM_CHG dispatched on this model, which carries nothing: its
// listeners read the counts they need again. Counts are set and never removed; nothing empties the pool.

#include <map>
#include <string>
#include <vector>

#include "runtime/events.h"

class ZMall2Model : public rt::EventDispatcher {
 public:
  static ZMall2Model& getInstance();
  ZMall2Model(const ZMall2Model&) = delete;
  ZMall2Model& operator=(const ZMall2Model&) = delete;

  /// Whether a change of a count is announced at once.
  enum class Notify { No, Yes };

  /// The owned count of a good, 0 for a good the server never counted.
  [[nodiscard]] int getGoodNum(int goodId) const;
  /// Stores a good's count (replacing the stored one) and, unless told not to, announces the change.
  void setGoodNum(int goodId, int num, Notify notify = Notify::Yes);
  /// Counts one more of a good (a good never counted becomes 1).
  void addOneGood(int goodId, Notify notify = Notify::Yes);
  /// Stores the counts of a goods list (every field after the result is one id and count joined by the
  /// backtick) and then announces the change once, also for a list without rows.
  void initPropMall(const std::vector<std::string>& fields);

  /// Forgets everything of the account it was filled for (a return to the login screen).
  void clearModelData();

 private:
  ZMall2Model() = default;
  void _notify();

  std::map<int, int> _goodNumPool;
};
