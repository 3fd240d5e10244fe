#pragma once
// The settings screen. Until the feature is built, the operations that other parts call do nothing.

class ZSettings2View {
 public:
  static ZSettings2View& getInstance();

  /// Opens the screen.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZSettings2View() = default;
};
