#pragma once
// The mall controller. Until the feature is built, the operations that other parts call do nothing.

#include <string>
#include <vector>

class ZMall2Controller {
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

 private:
  ZMall2Controller() = default;
};
