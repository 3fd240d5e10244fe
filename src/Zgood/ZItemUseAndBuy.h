#pragma once
// The use-or-buy popup of a consumable good. Until the feature is built, the operations that other parts call do
// nothing.

#include <string>

class ZItemUseAndBuy {
 public:
  static ZItemUseAndBuy& getInstance();

  /// Fills the popup for a good.
  void render(const std::string& title, int goodId);
  /// Shows the popup over the current screen.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZItemUseAndBuy() = default;
};
