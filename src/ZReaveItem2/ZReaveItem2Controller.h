#pragma once
// The item plunder controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZReaveItem2Controller {
 public:
  static ZReaveItem2Controller& getInstance();

  /// Which list an answer fills: the opponents to plunder or the nemeses who plundered the player.
  enum class ListKind { Opponents, Nemeses };

  /// Shows a list of opponents (or of nemeses).
  void handleList(const std::vector<std::string>& fields, ListKind kind = ListKind::Opponents);
  /// Books the outcome of a plunder fight and shows it.
  void handlePkRes(const std::vector<std::string>& fields);
  /// Starts the mixing of a book.
  void handleItemMix(const std::vector<std::string>& fields);

 private:
  ZReaveItem2Controller() = default;
};
