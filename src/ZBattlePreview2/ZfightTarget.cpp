/*
 * Copies columns 1 to 10 of a split opponent row into the fields by position, so the indices must
 * match the server's column order; column 0, the id, is not read.
 */
#include "ZBattlePreview2/ZfightTarget.h"

#include "common/ZserverFields.h"

void ZfightTarget::readTarget(const std::vector<std::string>& row) {
  level = zfield::numberAt<uint32_t>(row, 1);
  nick = zfield::textAt(row, 2);
  maxAp = zfield::numberAt<int32_t>(row, 3);
  minAp = zfield::numberAt<int32_t>(row, 4);
  winExpInc = zfield::numberAt<int32_t>(row, 5);
  winExpIncHorse = zfield::numberAt<int32_t>(row, 6);
  winVmInc = zfield::numberAt<int32_t>(row, 7);
  winVmIncHorse = zfield::numberAt<int32_t>(row, 8);
  loseExpInc = zfield::numberAt<int32_t>(row, 9);
  loseVmMin = zfield::numberAt<int32_t>(row, 10);
}
