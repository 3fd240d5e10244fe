#pragma once
// The daily login reward board. Until the feature is built, the operations that other parts call do nothing.

class ZloginRewardView {
 public:
  static ZloginRewardView& getInstance();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZloginRewardView() = default;
};
