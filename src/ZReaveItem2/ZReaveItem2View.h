#pragma once
// The item plunder screen; made on first use, it asks the server for its two opponent lists. Until the feature is
// built, the operations that other parts call do nothing.

#include <string>

class ZReaveItem2View {
 public:
  static ZReaveItem2View& getInstance();

  /// Opens the screen.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

  /// Shows the troop's attack range.
  void setAp(const std::string& text);

  /// Shows the troop's defence range.
  void setDp(const std::string& text);

  /// Shows the seats in use and the number of seats.
  void setHeroNum(const std::string& text);

 private:
  ZReaveItem2View();
};
