#pragma once
// The pool of the player's hero cards. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZheroCardModel2 {
 public:
  static ZheroCardModel2& getInstance();

  /// Fills the pool with every hero card of the player.
  void initHeroPool(const std::vector<std::string>& fields);
  /// Empties the pool.
  void clearModelData();

 private:
  ZheroCardModel2() = default;
};
