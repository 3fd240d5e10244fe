#include "ZTroop2/ZTroop2Model.h"

ZTroop2Model& ZTroop2Model::getInstance() {
  static ZTroop2Model instance;
  return instance;
}
