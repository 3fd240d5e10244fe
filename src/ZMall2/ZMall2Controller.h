#pragma once
// The mall controller, also the hub of the mall's events (dispatched on it). Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

#include "runtime/events.h"

class ZMall2Controller : public rt::EventDispatcher {
 public:
  static ZMall2Controller& getInstance();

  /// Adds bought hero cards and announces them.
  void addNewHero(const std::vector<std::string>& fields);
  /// Stores the owned counts of goods.
  void handleMallGoodNum(const std::vector<std::string>& fields);
  /// Stores the count of a used good.
  void handleGoodUse(const std::vector<std::string>& fields);
  /// Sets the new gold balance after a recharge.
  void handleAddCash(const std::vector<std::string>& fields);
  /// Hands a created order to the platform's payment.
  void handleOrderCreation(const std::vector<std::string>& fields);

  /// Tap handler: switches the mall screen to its items tab.
  void clkItemBtn(rt::Event* event = nullptr);

 private:
  ZMall2Controller() = default;
};
