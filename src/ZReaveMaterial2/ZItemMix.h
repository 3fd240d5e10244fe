#pragma once
// The book mixing screen. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZItemMix {
 public:
  static ZItemMix& getInstance();

  /// Stores the mixing state of every book.
  void handleAllBookInfo(const std::vector<std::string>& fields);
  /// Adds a collected book and shows it.
  void handleItemGet(const std::vector<std::string>& fields);
  /// Redraws the selected book.
  void rerender();

  /// The fragment item id last chosen.
  int lastClkMaterialId = 0;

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
