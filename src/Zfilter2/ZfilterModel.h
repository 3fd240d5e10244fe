#pragma once
// Every star filter of the run. Until the star filters are built, it keeps the sacrifice list's filter, with the
// stars 1 and 2 selected, the my-cards browser's filters, one per card type with every star selected, and the
// browser's current card type.

#include <map>

#include "Zfilter2/ZfilterModelOne.h"

class ZfilterModel {
 public:
  static ZfilterModel& getInstance();
  ZfilterModel(const ZfilterModel&) = delete;
  ZfilterModel& operator=(const ZfilterModel&) = delete;

  /// The one filter of the sacrifice list, whatever the target.
  [[nodiscard]] ZfilterModelOne& getTrainFilter() { return _trainFilter; }
  /// The my-cards filter of the browser's current card type.
  [[nodiscard]] ZfilterModelOne& getNowCardZfilter();
  /// The card type of the my-cards browser's current tab; CARD_TYPE_HERO at start.
  [[nodiscard]] int getNowCardFilterId() const { return _nowCardFilterId; }
  void setNowCardFilterId(int cardType) { _nowCardFilterId = cardType; }

 private:
  ZfilterModel();

  ZfilterModelOne _trainFilter;
  std::map<int, ZfilterModelOne> _cardFilterPool;
  int _nowCardFilterId;
};
