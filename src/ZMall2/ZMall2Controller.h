#pragma once
// The mall's controller and the hub of its events. The main frame and the main menu never call the mall screen or
// the recharge list: they dispatch SHOW, HIDE, MALL_HIDE_PAY, MOVE_OUT and MOVE_IN (types of ZcustomEvent) on this
// controller, which passes each to those screens. It also carries the mall screen's tab and recharge handlers and
// the server handlers of the goods counts, bought hero cards, recharge orders and the gold total.

#include <string>
#include <vector>

#include "runtime/events.h"

class ZMall2Controller : public rt::EventDispatcher {
 public:
  static ZMall2Controller& getInstance();
  ZMall2Controller(const ZMall2Controller&) = delete;
  ZMall2Controller& operator=(const ZMall2Controller&) = delete;

  /// Adds bought hero cards to the pool and announces each: a toast below 3 stars, else the card popup.
  void addNewHero(const std::vector<std::string>& fields);
  /// Stores the owned counts of a goods list and announces the purchase outside the home module.
  void handleMallGoodNum(const std::vector<std::string>& fields);
  /// Stores the new count of a used good.
  void handleGoodUse(const std::vector<std::string>& fields);
  /// Sets the new gold balance after a recharge.
  void handleAddCash(const std::vector<std::string>& fields);
  /// Hands a created order to the payment of the build's platform.
  void handleOrderCreation(const std::vector<std::string>& fields);

  // The mall screen's tab buttons (also called with no event).
  void clkPkgBtn(rt::Event* event = nullptr);
  void clkEggBtn(rt::Event* event = nullptr);
  void clkItemBtn(rt::Event* event = nullptr);
  /// The mall screen's recharge button: opens the recharge list.
  void clkPayForMoneyBtn(rt::Event* event = nullptr);

  /// Opens the web shop page of the deployment in the browser, for the recharge of the desktop build, which asks
  /// the game server for no order. False, and nothing opened, when the settings name no http or https shop
  /// address; a browser that fails to open the page is not reported.
  [[nodiscard]] bool openWebShop();

 private:
  ZMall2Controller();

  rt::Connections _connections;
};
