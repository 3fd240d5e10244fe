#pragma once
// The good popup. Until the feature is built, the operations that other parts call do nothing.

class ZgoodCardUiView {
 public:
  static ZgoodCardUiView& getInstance();

  /// Fills the popup with the good of this id.
  void initZgoodCardUiViewByGoodId(int goodId);

  /// Shows the popup (only while the player is in the mall module).
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZgoodCardUiView() = default;
};
