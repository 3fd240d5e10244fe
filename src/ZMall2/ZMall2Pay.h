#pragma once
// The recharge list. Until the feature is built, the operations that other parts call do nothing.

class ZMall2Pay {
 public:
  static ZMall2Pay& getInstance();
  ZMall2Pay(const ZMall2Pay&) = delete;
  ZMall2Pay& operator=(const ZMall2Pay&) = delete;

  /// Opens the list above the main frame.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZMall2Pay() = default;
};
