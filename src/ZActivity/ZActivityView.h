#pragma once
// The activities screen; made on first use, it then follows the activity model. Until the feature is built, the
// operations that other parts call do nothing.

class ZActivityView {
 public:
  static ZActivityView& getInstance();

  /// Opens the screen on an activity's tab; 0 selects the first tab.
  void show(int activityTypeId = 0);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZActivityView() = default;
};
