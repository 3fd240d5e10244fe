#pragma once
// The star filter dialog. Until the feature is built, the operations that other parts call do nothing.

class ZfilterView {
 public:
  static ZfilterView& getInstance();

  /// Opens the dialog for the filter of that kind (CARD_FILTER_MYCARD_TYPE or CARD_FILTER_TRAIN_TYPE of Zconfig).
  void show(int filterType);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZfilterView() = default;
};
