#pragma once
// The my-cards screen. Until the feature is built, the operations that other parts call do nothing.

class ZcardSelectNew2View {
 public:
  static ZcardSelectNew2View& getInstance();

  /// Opens the screen on the current card type's list.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZcardSelectNew2View() = default;
};
