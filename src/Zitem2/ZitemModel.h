#pragma once
// The pool of the player's item cards, by instance id. A card stays one object for as long as its id stays in
// the pool: a new record for a known id fills that object again, so every view that holds it sees the new
// values. Queries walk every card; the pool keeps no order of its own.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Zitem2/ZitemOne.h"

class ZcardModelInterface;

class ZitemModel {
 public:
  using ItemMap = std::map<int, std::shared_ptr<ZitemOne>>;

  static ZitemModel& getInstance();

  /// The player's card with that instance id, or null.
  [[nodiscard]] std::shared_ptr<ZitemOne> getItemOne(int userItemId) const;
  /// Adds or updates one card per data field after the result field (each a record text joined by the
  /// backtick); gives the key of the last record, 1 when the fields hold none.
  int addItemPool(const std::vector<std::string>& fields);
  /// Adds or updates the card of one record already split; gives its instance id. A record without an
  /// instance id above 0 names no card of the player: it is refused and gives 0.
  int addOnePool(const std::vector<std::string>& record);

  /// The player's cards of that item that no troop seat wears, which may be handed in for an activity offer.
  [[nodiscard]] std::vector<std::shared_ptr<ZitemOne>> getSameCardOffer(int itemId) const;
  /// The cards of that card type whose stars are in the list.
  [[nodiscard]] ItemMap getFilterObject(int cardType, const std::vector<int>& stars) const;
  /// The cards that may be sacrificed to train the target: no fragment, books for a book and no book for
  /// anything else, none that a troop seat wears, not the target itself, and only the listed stars.
  [[nodiscard]] ItemMap getFilterSelOfterObject(const std::vector<int>& stars, const ZcardModelInterface& target) const;
  /// The cards of that card type that no troop seat wears and whose stars are in the list.
  [[nodiscard]] ItemMap getTroopFilterObj(int cardType, const std::vector<int>& stars) const;
  /// How many of the player's cards are of that item, worn or not.
  [[nodiscard]] int getItemNum(int itemId) const;
  /// How many of the player's cards of that item no troop seat wears.
  [[nodiscard]] int getItemOntInTroopNum(int itemId) const;

  /// Removes the cards whose ids follow the result field (fragments used up by mixing a book).
  void deleteHero(const std::vector<std::string>& fields);
  /// Removes the cards of the listed ids; ids not in the pool are ignored.
  void deleteHeroArr(const std::vector<int>& userItemIds);
  /// Removes the cards under every key of the map.
  template <class V>
  void deleteItemObj(const std::map<int, V>& cards) {
    for (const auto& entry : cards) _itemPool.erase(entry.first);
  }
  /// Empties the pool for a new login; views that still hold a card keep their own object.
  void clearModelData();

 private:
  ZitemModel() = default;

  ItemMap _itemPool;
};
