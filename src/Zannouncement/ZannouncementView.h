#pragma once
// The announcement board. Until the feature is built, the operations that other parts call do nothing.

class ZannouncementView {
 public:
  static ZannouncementView& getInstance();

  /// Shows the board.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZannouncementView() = default;
};
