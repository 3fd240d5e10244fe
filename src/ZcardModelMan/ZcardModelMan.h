#pragma once
// The player's cards that may be handed in for an activity offer, whatever kind of card the offer names.

#include <memory>
#include <vector>

class ZcardModelInterface;

class ZcardModelMan {
 public:
  static ZcardModelMan& getInstance();

  /// The cards of that row that no troop seat holds or wears, in pool order: the table type says whether the
  /// prototype id is a hero (ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO) or an item (..._ITEM); any other type
  /// names no card and gives an empty list.
  [[nodiscard]] std::vector<std::shared_ptr<ZcardModelInterface>> getSameCard(int tableType, int prototypeId) const;

 private:
  ZcardModelMan() = default;
};
