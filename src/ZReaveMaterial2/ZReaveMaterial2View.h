#pragma once
// The fragment plunder screen. Until the feature is built, the operations that other parts call do nothing.

class ZReaveMaterial2View {
 public:
  static ZReaveMaterial2View& getInstance();

  /// Opens the screen.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZReaveMaterial2View() = default;
};
