#pragma once
// The world chat screen. Until the feature is built, the operations that other parts call do nothing.

class ZChat2View {
 public:
  static ZChat2View& getInstance();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZChat2View() = default;
};
