#pragma once
// The troop screen. Until the screen is built, its display operations do nothing; the team ranges are written
// already, since the other screens that show them depend on them.

#include <cstdint>
#include <memory>

#include "runtime/display.h"

class ZTroop2Hero;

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

  /// Shows the card face of a seat's hero.
  void chgCard(uint32_t seatId);
  /// Shows the skill lines of a seat's hero.
  void chgSkill(uint32_t seatId);

  /// Writes the troop's attack range (minimum "~" maximum) on the home screen, the book mixing screen, this
  /// screen and the card chooser, in that order.
  void refreshTeamAp();
  /// Writes the troop's defence range the same way.
  void refreshTeamDp();

  /// The seat whose hero the screen shows; null before the first.
  std::shared_ptr<ZTroop2Hero> heroInTroop;

  /// The troop's seat strip, shown in whichever screen last added it.
  std::shared_ptr<rt::Container> itemSelect = rt::makeContainer("itemSelect");

  /// The seats in use and the number of seats.
  std::shared_ptr<rt::TextField> troopHeroNum = std::make_shared<rt::TextField>();

  /// The troop's attack and defence ranges.
  std::shared_ptr<rt::TextField> troopHeroAp = std::make_shared<rt::TextField>();
  std::shared_ptr<rt::TextField> troopHeroDp = std::make_shared<rt::TextField>();

 private:
  ZTroop2View() = default;
};
