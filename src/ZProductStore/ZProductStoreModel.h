#pragma once
// The app store's products of the official app on iOS: the product ids (the recharge options' ids as text)
// and the order being bought, kept until the next purchase. The purchase itself, its receipt and its check by
// the game server lie outside the client; the server credits the gold and sends the new balance.

#include <optional>
#include <string>
#include <vector>

#include "data/ZorderPrototype.h"

class ZProductStoreModel {
 public:
  static ZProductStoreModel& getInstance();
  ZProductStoreModel(const ZProductStoreModel&) = delete;
  ZProductStoreModel& operator=(const ZProductStoreModel&) = delete;

  /// Appends the id of every recharge option, as decimal text, when the list is still empty.
  void initProductList();
  /// Keeps a copy of the option (none for null) and the server's order serial as the order being bought,
  /// replacing an earlier one.
  void buy(const ZorderPrototype* option, std::string orderSerial);

  [[nodiscard]] const std::vector<std::string>& productList() const { return _productList; }
  [[nodiscard]] const std::string& orderSerial() const { return _orderSerial; }
  /// The option being bought, or null before the first purchase.
  [[nodiscard]] const ZorderPrototype* lastOption() const { return _lastOption ? &*_lastOption : nullptr; }

 private:
  ZProductStoreModel() = default;

  std::vector<std::string> _productList;
  std::string _orderSerial;
  std::optional<ZorderPrototype> _lastOption;
};
