#pragma once
// The one card popup. Until the feature is built, the operations that other parts call do nothing.

#include <memory>

class ZcardModelInterface;

class ZcardView2 {
 public:
  static ZcardView2& getInstance();

  /// Shows a card with the buttons of a show type (CARD_LIST_SHOW ... CARD_TROOP_ITEM_SHOW of Zconfig).
  void showCard(const std::shared_ptr<ZcardModelInterface>& card, int showType);

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZcardView2() = default;
};
