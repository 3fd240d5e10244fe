#pragma once
// One activity of the activities push: what it is called, until when its reward cannot be taken again, what it
// asks the player to hand in (its offers) and what it gives (its rewards).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What an offer or a reward names: a kind of thing, the table its id refers to and the id, kept as sent and
// compared as numbers where they are compared.
struct ZofferRewardEntry {
  std::string id;             ///< entry id on the server; kept, read by nothing here
  std::string type;           ///< 1 or 2 a card or a good, 3 gold, 4 silver
  std::string tableType;      ///< 0 no table, 1 hero, 2 item, 4 good
  std::string offerRewardId;  ///< the id in that table
};

// What an activity asks for.
struct ZactivityOffer : ZofferRewardEntry {
  std::string offerRewardNum;  ///< the count asked
  /// The instance ids of the cards ticked to hand in, each under its own id; only hero and item offers get ids.
  std::map<int, int> offerIdPool;
};

// What an activity gives.
struct ZactivityReward : ZofferRewardEntry {
  uint32_t nextGetRewardExpire = 0;  ///< kept, read by nothing here
  uint32_t offerOrRewardNum = 0;     ///< the count given
};

class ZactivityOneModel {
 public:
  int id = 0;
  int isFinish = 0;
  uint32_t coolTime = 0;  ///< the server second until which the reward cannot be taken again
  std::string activityName;
  std::string activityOverStr;
  int isRepeat = 0;
  int activityTypeId = 0;
  int rewardType = 0;  ///< a value of ZconfigGame::ZACTIVITY_REWARD_TYPE
  /// The offers the record holds, in the order of its offer fields, without the empty ones.
  std::vector<ZactivityOffer> offterArr;
  std::vector<ZactivityReward> rewardObj;

  /// Fills the record from one activity text (values joined by the backtick); missing values read as empty
  /// text or 0.
  void initZcardlistActivityOneModel(const std::string& text);
  /// "可以重复" for a repeatable activity, else "不可重复".
  [[nodiscard]] std::string getIsRepeatStr() const;
  /// The fields of the exchange request: the activity id, then per offer its ticked instance ids joined by the
  /// backtick (empty text when none are ticked).
  [[nodiscard]] std::vector<std::string> getSwitchData() const;
  /// Removes the cards ticked for the hero and item offers from their pools.
  void deleteOffer() const;
};
