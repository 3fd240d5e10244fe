#pragma once
// The player information panel; made on first use, it asks the server for the energy and its recovery times. Until
// the feature is built, the other operations do nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display.h"

class ZUserInfo2View {
 public:
  static ZUserInfo2View& getInstance();

  // The panel's basic tab.
  struct BasicUi {
    /// The peace shield's remaining time.
    std::shared_ptr<rt::TextField> noWarCd = std::make_shared<rt::TextField>();
  };
  BasicUi basicUi;

  /// Opens the panel on its basic tab.
  void showBasic();
  /// Hides the panel.
  void hide();
  /// Shifts the panel off the stage while a fight plays.
  void moveOut();
  /// Puts a moved-out panel back.
  void moveIn();

  /// Shows the experience within the level against what the level needs.
  void setExp();
  /// Shows the seats in use and the number of seats.
  void setHeroNum(const std::string& text);
  /// Shows the troop's attack range.
  void setAp(const std::string& text);
  /// Shows the troop's defence range.
  void setDp(const std::string& text);
  /// Shows the nickname.
  void setNick(const std::string& nick);
  /// Shows the level.
  void setLv(uint32_t level);
  /// Shows the gold.
  void setCash(int32_t cash);
  /// Shows the silver.
  void setMoney(int32_t money);
  /// Shows the energy.
  void setEnergyVal(int32_t energy);
  /// Shows the strength.
  void setPhysicalVal(int32_t strength);

 private:
  ZUserInfo2View();
};
