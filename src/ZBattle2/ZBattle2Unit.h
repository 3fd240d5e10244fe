#pragma once
// One hero of a side of the fight playback, as the troops of the fight carry it: the hero prototype id (0 for an
// empty slot), its ability, its rebirth tier name and two flags. The playback reads only the hero id.

#include <string>

struct ZBattle2Unit {
  int hid = 0;
  int apOrDef = 0;
  std::string turnName;
  int whetherRestraint = 0;
  int whetherBeenRestraint = 0;

  void clear() { *this = ZBattle2Unit{}; }
};
