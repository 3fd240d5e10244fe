#include "ZProductStore/ZProductStoreModel.h"

ZProductStoreModel& ZProductStoreModel::getInstance() {
  static ZProductStoreModel instance;
  return instance;
}
