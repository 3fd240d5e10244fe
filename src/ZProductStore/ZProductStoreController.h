#pragma once
// The app store's product list and the order being bought through the store.

class ZProductStoreController {
 public:
  static ZProductStoreController& getInstance();

  /// Fills the store's product list from the recharge options, once.
  void initProductList();

 private:
  ZProductStoreController() = default;
};
