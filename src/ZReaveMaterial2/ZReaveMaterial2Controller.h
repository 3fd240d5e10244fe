#pragma once
// The fragment plunder controller: opens the fragment plunder screen for the fragment last chosen on the
// book-mix screen and asks for its holders, fills the holder list, sends the fight against the remembered holder
// and books its outcome on the account, and takes in the items that any fight brings (the loot messages): the
// card goes into the item pool and shows in the card popup with the gains of the fight.
//
// Holder rows are kept by their place in the list and re-filled by later lists; the list never shrinks, so a
// new row is made only when a list is longer than any before it.

#include <memory>
#include <string>
#include <vector>

#include "runtime/events.h"

class ZReaveMaterial2One;

class ZReaveMaterial2Controller {
 public:
  static ZReaveMaterial2Controller& getInstance();
  ZReaveMaterial2Controller(const ZReaveMaterial2Controller&) = delete;
  ZReaveMaterial2Controller& operator=(const ZReaveMaterial2Controller&) = delete;

  /// The card popup's plunder button and the screen's refresh button: opens the screen and asks for the holders
  /// of the fragment last chosen, then runs the fragment guide when the server has enabled it.
  void clkReaveMaterialBtn(rt::Event& e);
  /// The back button: back to the book-mix screen.
  void clkBackBtn(rt::Event& e);

  /// Fills the holder list (the fields after the code, [0] the result); a failed result shows its text.
  void handleList(const std::vector<std::string>& fields);
  /// Sends the fight for the remembered fragment against the remembered holder.
  void attack();
  /// Books the outcome of a fragment plunder fight; a lost fight prepares the result dialog.
  void handlePkRes(const std::vector<std::string>& fields);
  /// Takes in an item won in a fight: into the item pool, shown with the fight's gains, the book-mix screen
  /// redrawn. A failed result shows its text in the alert.
  void handlePkGetBook(const std::vector<std::string>& fields);

  /// The holder rows by their place in the list.
  [[nodiscard]] const std::vector<std::shared_ptr<ZReaveMaterial2One>>& krmPanelList() const { return _krmPanelList; }
  /// Forgets the rows (another account may log in next).
  void clearModelData() { _krmPanelList.clear(); }

 private:
  ZReaveMaterial2Controller();

  std::vector<std::shared_ptr<ZReaveMaterial2One>> _krmPanelList;
  rt::Connections _connections;
};
