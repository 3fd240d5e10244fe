#pragma once
// The app store's product list and the order being bought through the store; every call goes on to
// ZProductStoreModel.

#include <string>

class ZorderPrototype;

class ZProductStoreController {
 public:
  static ZProductStoreController& getInstance();
  ZProductStoreController(const ZProductStoreController&) = delete;
  ZProductStoreController& operator=(const ZProductStoreController&) = delete;

  /// Fills the store's product list from the recharge options, once.
  void initProductList();
  /// Remembers the recharge option (getObj of ZorderPrototype; null for an id the table lacks) and the server's
  /// order serial as the order being bought.
  void buy(const ZorderPrototype* option, const std::string& orderSerial);

 private:
  ZProductStoreController() = default;
};
