#pragma once
// The level-up dialog. Until the feature is built, the operations that other parts call do nothing.

class ZuserUpLevelView {
 public:
  static ZuserUpLevelView& getInstance();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZuserUpLevelView() = default;
};
