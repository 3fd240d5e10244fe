#pragma once
// The two teams of the fight playback: BATTLE_UNIT_SHOW_NUM units a side, made once and filled again by every
// fight's troops. A side with more heroes than that shows as many of them, picked at random. play() announces
// that the playback should run (PLAY on the model); the playback view listens for it.

#include <string>
#include <vector>

#include "ZBattle2/ZBattle2Unit.h"
#include "runtime/events.h"

class ZBattle2Model : public rt::EventDispatcher {
 public:
  static ZBattle2Model& getInstance();
  ZBattle2Model(const ZBattle2Model&) = delete;
  ZBattle2Model& operator=(const ZBattle2Model&) = delete;

  /// Dispatched on the model by play().
  static constexpr const char* PLAY = "battlePlay";

  /// Fills both teams from the unit texts of the two sides (hero id, ability, tier name and two flags joined by
  /// "^"). Each list is shuffled in place first; a slot without a text is cleared.
  void update(std::vector<std::string>& attackerUnits, std::vector<std::string>& defenderUnits);
  /// Starts the playback of the teams.
  void play();

  std::vector<ZBattle2Unit> atkTeam;
  std::vector<ZBattle2Unit> defTeam;

 private:
  ZBattle2Model();
};
