#pragma once
// The message box. Until the feature is built, the operations that other parts call do nothing.

class ZMsg2View {
 public:
  static ZMsg2View& getInstance();

  /// Opens the screen.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZMsg2View() = default;
};
