#pragma once
// The troop's card chooser. Until the feature is built, the operations that other parts call do nothing.

#include <memory>

#include "runtime/display.h"

class ZTroop2SelectCard {
 public:
  static ZTroop2SelectCard& getInstance();

  /// Keeps the type of card that the chooser offers at its next show.
  void setCardType(int cardType) { _cardType = cardType; }
  [[nodiscard]] int getCardType() const { return _cardType; }

  /// Opens the chooser.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

  /// The seats in use and the number of seats.
  std::shared_ptr<rt::TextField> troopNum = std::make_shared<rt::TextField>();

  /// The troop's attack and defence ranges.
  std::shared_ptr<rt::TextField> apTxt = std::make_shared<rt::TextField>();
  std::shared_ptr<rt::TextField> dpTxt = std::make_shared<rt::TextField>();

 private:
  ZTroop2SelectCard() = default;
  int _cardType = 0;
};
