#pragma once
// The troop screen. Until the feature is built, the operations that other parts call do nothing.

#include <memory>

#include "runtime/display.h"

class ZTroop2View {
 public:
  static ZTroop2View& getInstance();

  /// Opens the screen.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

  /// Redraws the seat strip from the troop's seats.
  void initHeroView();

  /// The troop's seat strip, shown in whichever screen last added it.
  std::shared_ptr<rt::Container> itemSelect = rt::makeContainer("itemSelect");

  /// The seats in use and the number of seats.
  std::shared_ptr<rt::TextField> troopHeroNum = std::make_shared<rt::TextField>();

 private:
  ZTroop2View() = default;
};
