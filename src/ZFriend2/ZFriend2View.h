#pragma once
// The friends screen. Until the feature is built, the operations that other parts call do nothing.

class ZFriend2View {
 public:
  static ZFriend2View& getInstance();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZFriend2View() = default;
};
