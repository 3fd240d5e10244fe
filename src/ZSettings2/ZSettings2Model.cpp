#include "ZSettings2/ZSettings2Model.h"

ZSettings2Model& ZSettings2Model::getInstance() {
  static ZSettings2Model instance;
  return instance;
}
