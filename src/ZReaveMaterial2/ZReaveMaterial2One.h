#pragma once
// One holder row of the fragment plunder list, over the artwork ZRMOne: the holder's values read and shown as the
// item plunder row reads and shows them (ZReaveOpponentRow), and a fight button that opens the fight preview for
// a fragment plunder against that holder.

#include <string>
#include <vector>

#include "ZReaveItem2/ZReaveOpponentRow.h"

class ZReaveMaterial2One : public ZReaveOpponentRow {
 public:
  static constexpr const char* SYMBOL = "ZRMOne";

  explicit ZReaveMaterial2One(const std::vector<std::string>& values);

  [[nodiscard]] rt::DisplayObject& btnPk() const { return fightButton(); }

 private:
  /// Remembers this holder as the target and opens the fight preview for a fragment plunder.
  void onFight() override;
};
