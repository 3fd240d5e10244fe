/*
 * Splits a board's text at two levels: level_2 parts the board's values, level_3 the texts inside
 * one row.
 */
#include "Zrank/ZrankOneModel.h"

#include "common/ZserverFields.h"
#include "config/Zconfig.h"

void ZrankOneModel::initZrankOneModel(const std::string& text) {
  const auto values = zfield::split(text, Zconfig::SAPERATOR.level_2);
  rankId = zfield::numberAt<int32_t>(values, 0);
  selfRankDesc = zfield::textAt(values, 1);
  otherRankArr.clear();
  // Values 0 and 1 are taken above, so five values give three rows, from indices 2, 3 and 4, in
  // the order received.
  for (std::size_t i = 2; i < values.size(); ++i) {
    const auto parts = zfield::split(values[i], Zconfig::SAPERATOR.level_3);
    otherRankArr.push_back({{"level", zfield::textAt(parts, 0)},
                            {"nickName", zfield::textAt(parts, 1)},
                            {"orderId", zfield::textAt(parts, 2)},
                            {"rankValue", zfield::textAt(parts, 3)},
                            {"puid", zfield::textAt(parts, 4)}});
  }
}
