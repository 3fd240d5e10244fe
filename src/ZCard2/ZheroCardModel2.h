#pragma once
// The pool of the player's hero cards, by instance id. A card stays one object for as long as its id stays in
// the pool: a new record for a known id fills that object again, so every view that holds it shows the new
// values at its next repaint. Queries walk every card; the pool keeps no order of its own.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZCard2/ZoneHeroModel.h"

class ZcardModelInterface;

class ZheroCardModel2 {
 public:
  using HeroMap = std::map<int, std::shared_ptr<ZoneHeroModel>>;

  static ZheroCardModel2& getInstance();

  /// The player's cards by instance id. The troop screen reads it directly.
  HeroMap heroPool;

  /// Adds or updates every hero card of the player, one record per data field after the result field. Cards
  /// the list leaves out stay in the pool.
  void initHeroPool(const std::vector<std::string>& fields);
  /// Adds or updates the card of one record text (values joined by the backtick); gives its instance id.
  int addHeroPool(const std::string& record);
  /// Adds or updates the card of one record already split; gives its instance id. A record without an
  /// instance id above 0 names no card of the player: it is refused and gives 0.
  int addHeroPoolArr(const std::vector<std::string>& record);

  /// The player's card with that instance id, or null.
  [[nodiscard]] std::shared_ptr<ZoneHeroModel> getHeroModel(int userHid) const;
  /// How many of the player's cards are of that hero.
  [[nodiscard]] int getHidNum(int hid) const;
  /// How many of the player's cards of that hero no troop seat holds.
  [[nodiscard]] int getHidNotInTroopNum(int hid) const;
  /// The player's cards of that hero that no troop seat holds, which may be handed in for an activity offer.
  [[nodiscard]] std::vector<std::shared_ptr<ZoneHeroModel>> getSameOff(int hid) const;
  /// Every card that no troop seat holds.
  [[nodiscard]] HeroMap getAllNotInTroopHero() const;
  /// Every card whose stars are in the list.
  [[nodiscard]] HeroMap getFilterObject(const std::vector<int>& stars) const;
  /// The cards that may be sacrificed for the target: none that a troop seat holds and not the target itself;
  /// for a hero ready for rebirth the cards of the same hero whatever their stars, else the cards whose stars
  /// are in the list.
  [[nodiscard]] HeroMap getFilterSelOfterObject(const std::vector<int>& stars, const ZcardModelInterface& target) const;
  /// Every card that no troop seat holds and whose stars are in the list.
  [[nodiscard]] HeroMap getTroopHeros(const std::vector<int>& stars) const;

  /// Removes the cards of the listed ids; ids not in the pool are ignored.
  void deleteHero(const std::vector<int>& userHids);
  /// Removes the cards under every key of the map.
  template <class V>
  void deleteHeroObj(const std::map<int, V>& cards) {
    for (const auto& entry : cards) heroPool.erase(entry.first);
  }
  /// Removes every card.
  void removeAllHeroes();
  /// Empties the pool for a new login; views that still hold a card keep their own object.
  void clearModelData();

 private:
  ZheroCardModel2() = default;
};
