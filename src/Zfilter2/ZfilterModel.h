#pragma once
// Every star filter of the run. Until the star filters are built, it keeps the sacrifice list's filter, with the
// stars 1 and 2 selected.

#include "Zfilter2/ZfilterModelOne.h"

class ZfilterModel {
 public:
  static ZfilterModel& getInstance();
  ZfilterModel(const ZfilterModel&) = delete;
  ZfilterModel& operator=(const ZfilterModel&) = delete;

  /// The one filter of the sacrifice list, whatever the target.
  [[nodiscard]] ZfilterModelOne& getTrainFilter() { return _trainFilter; }

 private:
  ZfilterModel();

  ZfilterModelOne _trainFilter;
};
