#pragma once
// The sacrifice list. Until the feature is built, the operations that other parts call do nothing.

class ZtrainSelView {
 public:
  static ZtrainSelView& getInstance();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZtrainSelView() = default;
};
