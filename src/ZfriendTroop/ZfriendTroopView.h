#pragma once
// The popup of another player's troop. Until the feature is built, the operations that other parts call do nothing.

class ZfriendTroopView {
 public:
  static ZfriendTroopView& getInstance();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZfriendTroopView() = default;
};
