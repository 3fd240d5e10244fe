#pragma once
// The fight playback's units. Until the feature is built, the operations that other parts call do nothing.

#include <optional>
#include <string>
#include <vector>

class ZBattle2Model {
 public:
  static ZBattle2Model& getInstance();

  /// Keeps the attacker's and the defender's units of a fight (one hero's values joined by "^" each).
  void update(const std::vector<std::optional<std::string>>& attackers,
              const std::vector<std::optional<std::string>>& defenders);

  /// Starts the playback of the units kept.
  void play();

 private:
  ZBattle2Model() = default;
};
