#pragma once
// The item plunder controller: fills the plunder screen's two lists from the server's answers, sends the fight
// against the remembered target, books the fight's experience and silver on the account and prepares the result
// dialog, and holds the tap handlers of the screen's tabs, search and refresh button.
//
// Rows are cached by tab and place ("true_3": fourth row of the list tab, "false_0": first row of the nemesis
// tab) and re-filled by later lists, so refreshing, searching or switching tabs makes no new row unless a list is
// longer than any before it on that tab. The cache never shrinks.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events.h"

class ZReaveItem2One;

class ZReaveItem2Controller {
 public:
  static ZReaveItem2Controller& getInstance();
  ZReaveItem2Controller(const ZReaveItem2Controller&) = delete;
  ZReaveItem2Controller& operator=(const ZReaveItem2Controller&) = delete;

  /// Which list an answer fills: the opponents to plunder or the nemeses who plundered the player.
  enum class ListKind { Opponents, Nemeses };

  /// Fills a tab's list with one row per opponent of the answer (the fields after the code, [0] the result); a
  /// failed result shows its text as a toast and changes nothing. The tab that is shown stays shown.
  void handleList(const std::vector<std::string>& fields, ListKind kind = ListKind::Opponents);
  /// Sends the fight against the opponent remembered by ZReaveItem2Model.
  void attack();
  /// Books the outcome of a plunder fight on the account and prepares the result dialog.
  void handlePkRes(const std::vector<std::string>& fields);
  /// Starts the mixing of a book (the answer to a book-mix request).
  void handleItemMix(const std::vector<std::string>& fields);

  /// Tap handlers of the plunder screen (mouse down): refresh, search, nemesis tab and list tab.
  void clkBtnRefresh(rt::Event* event = nullptr);
  void clkBtnSearch(rt::Event* event = nullptr);
  void clkEnemyBtn(rt::Event* event = nullptr);
  void clkReaveItemBtn(rt::Event* event = nullptr);

  /// The cached rows by key ("true_" or "false_" and the place from 0).
  [[nodiscard]] const std::map<std::string, std::shared_ptr<ZReaveItem2One>>& kipList() const { return _kipList; }

  /// Forgets the cached rows (another account may log in next).
  void clearModelData() { _kipList.clear(); }

 private:
  ZReaveItem2Controller();

  std::map<std::string, std::shared_ptr<ZReaveItem2One>> _kipList;
  rt::Connections _connections;
};
