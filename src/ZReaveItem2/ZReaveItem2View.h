#pragma once
// The item plunder screen; made on first use, it asks the server for its two opponent lists. It holds the two list
// contents, the refresh button and the search field that the plunder controller fills and reads; until the screen
// itself is built, its other operations do nothing.

#include <memory>
#include <string>

#include "runtime/display.h"

class ZReaveItem2One;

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

  /// The contents of the two list panes: the opponents (list tab) and the nemeses.
  std::shared_ptr<rt::Container> reaveItemSprite = rt::makeContainer("reaveItemSprite");
  std::shared_ptr<rt::Container> enemySprite = rt::makeContainer("enemySprite");
  /// The refresh button, which stands in the list content below the last row.
  std::shared_ptr<rt::Container> btnRefresh = rt::makeContainer("btnRefresh");
  /// The search bar with its input field.
  struct SearchBar {
    std::shared_ptr<rt::TextField> searchTxt = std::make_shared<rt::TextField>();
  } searchBar;

  /// Add a row to the list content or to the nemesis content.
  void addToReaveItemSprite(const std::shared_ptr<ZReaveItem2One>& row);
  void addToEnemySprite(const std::shared_ptr<ZReaveItem2One>& row);
  /// Adds the refresh button to the list content.
  void addFreshBtn();
  /// Hand a content to its pane again, so the pane measures its new size.
  void refreshReaveItemSprite();
  void refreshEnemySprite();
  /// Hide or show the parts of the list tab and of the nemesis tab.
  void hideReaveItemUi();
  void showReaveItemUi();
  void hideEnemyUi();
  void showEnemyUi();

 private:
  ZReaveItem2View();
};
