#include "ZMainUi2/ZMainUi2Model.h"

ZMainUi2Model& ZMainUi2Model::getInstance() {
  static ZMainUi2Model instance;
  return instance;
}
