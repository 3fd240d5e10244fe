#include "ZReaveItem2/ZReaveItem2Model.h"

ZReaveItem2Model& ZReaveItem2Model::getInstance() {
  static ZReaveItem2Model instance;
  return instance;
}
