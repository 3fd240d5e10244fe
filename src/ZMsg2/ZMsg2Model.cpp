#include "ZMsg2/ZMsg2Model.h"

ZMsg2Model& ZMsg2Model::getInstance() {
  static ZMsg2Model instance;
  return instance;
}

void ZMsg2Model::initZMsg2Model(const std::vector<std::string>&) {}
