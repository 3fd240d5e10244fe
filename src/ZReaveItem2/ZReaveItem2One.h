#pragma once
// One opponent row of the item plunder lists, over the artwork ZRIOne: the opponent's values read and shown as
// every plunder row shows them (ZReaveOpponentRow), and a fight button that opens the fight preview for an item
// plunder against that opponent. Rows are made and re-filled by the plunder controller, which caches them by tab
// and place.

#include <string>
#include <vector>

#include "ZReaveItem2/ZReaveOpponentRow.h"

class ZReaveItem2One : public ZReaveOpponentRow {
 public:
  static constexpr const char* SYMBOL = "ZRIOne";

  explicit ZReaveItem2One(const std::vector<std::string>& values);

  /// The row's fight button (tests read it).
  [[nodiscard]] rt::DisplayObject& btnFight() const { return fightButton(); }

 private:
  /// Remembers this opponent as the target and opens the fight preview for an item plunder.
  void onFight() override;
};
