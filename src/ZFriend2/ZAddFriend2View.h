#pragma once
// The add-friend screen. Until the feature is built, the operations that other parts call do nothing.

class ZAddFriend2View {
 public:
  static ZAddFriend2View& getInstance();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZAddFriend2View() = default;
};
