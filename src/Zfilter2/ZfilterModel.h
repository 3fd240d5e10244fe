#pragma once
// Every star filter of the run: one per card type for the my-cards browser and for the troop chooser, and one for
// the sacrifice list, whatever its target. They live in memory for the run and are never reset.

#include <map>

#include "Zfilter2/ZfilterModelOne.h"

class ZfilterModel {
 public:
  static ZfilterModel& getInstance();
  ZfilterModel(const ZfilterModel&) = delete;
  ZfilterModel& operator=(const ZfilterModel&) = delete;

  /// The my-cards filter of the browser's current card type.
  [[nodiscard]] ZfilterModelOne& getNowCardZfilter();
  [[nodiscard]] int getNowCardFilterId() const { return _nowCardFilterId; }
  /// The browser's current card type (its type tabs set it before they rebuild the list).
  void setNowCardFilterId(int cardType) { _nowCardFilterId = cardType; }
  /// The sacrifice filter.
  [[nodiscard]] ZfilterModelOne& getTrainFilter() { return _trainFilter; }
  /// The troop filter of a card type (1 to 5); any other type reads as the hero filter.
  [[nodiscard]] ZfilterModelOne& getTroopFilter(int cardType);

 private:
  ZfilterModel();
  void resetCardFilterPool();
  static ZfilterModelOne& pick(std::map<int, ZfilterModelOne>& pool, int cardType);

  std::map<int, ZfilterModelOne> _cardFilterPool;
  ZfilterModelOne _trainFilter;
  std::map<int, ZfilterModelOne> _troopCardFilterPool;
  int _nowCardFilterId;
};
