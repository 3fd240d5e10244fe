#pragma once
// The activities of the last activities push, and the naming and counting questions the activities screen and
// the offer card picker ask of them. The server decides whether a claim or an exchange is allowed; these counts
// are only shown.

#include <memory>
#include <string>
#include <vector>

#include "ZActivity/ZactivityOneModel.h"
#include "runtime/events.h"

class ZActivityModel : public rt::EventDispatcher {
 public:
  static ZActivityModel& getInstance();
  ZActivityModel(const ZActivityModel&) = delete;
  ZActivityModel& operator=(const ZActivityModel&) = delete;

  /// The activity type whose tab is selected; written by the tabs of the activities screen.
  int curActivityTypeId = 0;
  /// The activities of the last push, in the order of its data fields; the screen sorts it in place.
  std::vector<std::shared_ptr<ZactivityOneModel>> activityModelOneArr;

  /// Replaces the activities with one record per data field after the result field, then announces the change.
  void initZcardlistActivityModel(const std::vector<std::string>& fields);
  /// Dispatches the shared change event on the model.
  void activityChange();

  /// The name of what an entry names ("" for a kind or an id this client does not know).
  [[nodiscard]] std::string getCardName(const ZofferRewardEntry& entry) const;
  /// The count text of an offer box: what is ticked (hero and item offers) or owned, "/", the count asked.
  [[nodiscard]] std::string getStarContionStr(const ZactivityOffer& offer) const;
  /// How much of an offer the player has.
  [[nodiscard]] int getSelOwn(const ZactivityOffer& offer) const;
  /// How much of what an entry names the player owns.
  [[nodiscard]] int getNumOwn(const ZofferRewardEntry& entry) const;
  [[nodiscard]] std::string getCardNameByTableType(int tableType, int id) const;
  /// Owned cards are counted only when no troop seat holds them.
  [[nodiscard]] int getCardNumByTableType(int tableType, int id) const;

  /// The exchange answer (result, activity id): the cards ticked for that activity leave the pools.
  void deleteOfferObj(const std::vector<std::string>& fields);

  /// Forgets everything of the account it was filled for (a return to the login screen).
  void clearModelData();

 private:
  ZActivityModel() = default;
};
