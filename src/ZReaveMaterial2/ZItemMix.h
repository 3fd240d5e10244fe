#pragma once
// The book mixing screen. Until the feature is built, the operations that other parts call do nothing.

#include <memory>
#include <string>
#include <vector>

#include "runtime/display.h"

class ZItemMix {
 public:
  static ZItemMix& getInstance();

  /// Stores the mixing state of every book.
  void handleAllBookInfo(const std::vector<std::string>& fields);
  /// Adds a collected book and shows it.
  void handleItemGet(const std::vector<std::string>& fields);
  /// Starts the one-hour mixing of a book.
  void setMixStart(int bookId);
  /// Redraws the selected book.
  void rerender();

  /// The fragment item id last chosen.
  int lastClkMaterialId = 0;

  /// The peace shield's remaining time, written by the account's shield countdown.
  std::shared_ptr<rt::TextField> noWarCd = std::make_shared<rt::TextField>();

  /// The troop's attack and defence ranges, written by the troop whenever its totals change.
  std::shared_ptr<rt::TextField> apTxt = std::make_shared<rt::TextField>();
  std::shared_ptr<rt::TextField> dpTxt = std::make_shared<rt::TextField>();

  /// Opens the screen.
  void show();

  /// Hides the view.
  void hide();

  /// Shifts the view off the stage while a fight plays.
  void moveOut();

  /// Puts a moved-out view back.
  void moveIn();

 private:
  ZItemMix() = default;
};
