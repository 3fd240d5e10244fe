#pragma once
// The mall screen; made on first use, it asks the server for the owned counts of goods. Until the feature is built, the
// operations that other parts call do nothing.

class ZMall2View {
 public:
  static ZMall2View& getInstance();

  /// Opens the screen.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

  /// Shows the packages tab.
  void showPkg();
  /// Shows the eggs tab.
  void showEgg();
  /// Shows the items tab.
  void showItem();

 private:
  ZMall2View();
};
