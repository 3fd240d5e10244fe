#pragma once
// The use-or-buy popup of a consumable good. Until the feature is built, the operations that other parts call do
// nothing.

#include <memory>
#include <string>

#include "runtime/display.h"

class ZItemUseAndBuy {
 public:
  static ZItemUseAndBuy& getInstance();

  /// The peace shield's remaining time, written by the account's shield countdown.
  std::shared_ptr<rt::TextField> txtNoWarTime = std::make_shared<rt::TextField>();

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
