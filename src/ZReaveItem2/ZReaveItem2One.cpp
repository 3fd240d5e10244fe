#include "ZReaveItem2/ZReaveItem2One.h"

#include "common/ZserverFields.h"

ZReaveItem2One::ZReaveItem2One(const std::vector<std::string>& values) { render(values); }

void ZReaveItem2One::render(const std::vector<std::string>& values) {
  targetUser = values;
  _puid = zfield::numberAt<uint32_t>(values, 0);
  level = zfield::numberAt<uint32_t>(values, 1);
  nick = zfield::textAt(values, 2);
  maxAp = zfield::numberAt<int32_t>(values, 3);
  minAp = zfield::numberAt<int32_t>(values, 4);
  winExpInc = zfield::numberAt<int32_t>(values, 5);
  winExpIncHorse = zfield::numberAt<int32_t>(values, 6);
  winVmInc = zfield::numberAt<int32_t>(values, 7);
  winVmIncHorse = zfield::numberAt<int32_t>(values, 8);
  loseExpInc = zfield::numberAt<int32_t>(values, 9);
  loseVmMin = zfield::numberAt<int32_t>(values, 10);
}
