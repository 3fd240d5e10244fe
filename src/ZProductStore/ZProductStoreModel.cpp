#include "ZProductStore/ZProductStoreModel.h"


ZProductStoreModel& ZProductStoreModel::getInstance() {
  static ZProductStoreModel instance;
  return instance;
}

void ZProductStoreModel::initProductList() {
  if (!_productList.empty()) return;
  for (const auto& [id, option] : ZorderPrototype::pool) _productList.push_back(std::to_string(id));
}

void ZProductStoreModel::buy(const ZorderPrototype* option, std::string orderSerial) {
  if (option)
    _lastOption = *option;
  else
    _lastOption.reset();
  _orderSerial = std::move(orderSerial);
}
