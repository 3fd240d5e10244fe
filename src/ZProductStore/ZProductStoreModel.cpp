/*
 * Builds the product ids from the option pool and holds one purchase.
 */
#include "ZProductStore/ZProductStoreModel.h"
#include "runtime/world.h"

ZProductStoreModel& ZProductStoreModel::getInstance() {
  return rt::World::single<ZProductStoreModel>([] { return new ZProductStoreModel(); });
}

void ZProductStoreModel::initProductList() {
  if (!_productList.empty()) return;
  for (const auto& [id, option] : ZorderPrototype::pool) _productList.push_back(std::to_string(id));
}

void ZProductStoreModel::buy(const ZorderPrototype* option, std::string orderSerial) {
  // A null option clears the old one, so the new serial is never paired with it.
  if (option) _lastOption = *option;
  else _lastOption.reset();
  _orderSerial = std::move(orderSerial);
}
