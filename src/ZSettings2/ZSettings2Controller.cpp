#include "ZSettings2/ZSettings2Controller.h"

#include "ZSettings2/ZSettings2Model.h"

ZSettings2Controller& ZSettings2Controller::getInstance() {
  static ZSettings2Controller instance;
  return instance;
}

// The effects switch shows on only for the value 1; any other value turns effects off.
void ZSettings2Controller::handLoginSet(const std::vector<std::string>& fields) {
  auto& model = ZSettings2Model::getInstance();
  model.initSetModel(fields);
  model.isOpenEffect = model.isOpenEffect == 1 ? 1 : 0;
}
