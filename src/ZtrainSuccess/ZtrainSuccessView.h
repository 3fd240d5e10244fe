#pragma once
// The training result popup. Until the feature is built, the operations that other parts call do nothing.

class ZtrainSuccessView {
 public:
  static ZtrainSuccessView& getInstance();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZtrainSuccessView() = default;
};
