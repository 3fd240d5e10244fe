#pragma once
// The first-hero choice of a new player. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZloginHeroSelView {
 public:
  static ZloginHeroSelView& getInstance();

  /// Starts the choice.
  void show(const std::vector<std::string>& fields);

  /// Hides the view.
  void hide();

 private:
  ZloginHeroSelView() = default;
};
