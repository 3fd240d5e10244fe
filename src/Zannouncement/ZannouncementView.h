#pragma once
// The announcement board. Until the feature is built, the operations that other parts call do nothing.

class ZannouncementView {
 public:
  static ZannouncementView& getInstance();

  /// Shows the board.
  void show();

 private:
  ZannouncementView() = default;
};
