/*
 * Stores the pushed unread count in the message model first and then paints the home badge from
 * the model. The painting step takes no count of its own, so it can also be called alone to
 * refresh the badge.
 */
#include "ZMsg2/ZMsg2Controller.h"

#include "ZHome2/ZHome2View.h"
#include "ZMsg2/ZMsg2Model.h"
#include "common/ZserverFields.h"
#include "runtime/world.h"

ZMsg2Controller& ZMsg2Controller::getInstance() {
  return rt::World::single<ZMsg2Controller>([] { return new ZMsg2Controller(); });
}

void ZMsg2Controller::handChangeNewMsgNum(const std::vector<std::string>& fields) {
  auto& model = ZMsg2Model::getInstance();
  model.setNewMsgNum(zfield::numberAt<int>(fields, 1));
  showNewMsgNum();
}

void ZMsg2Controller::showNewMsgNum() {
  auto& model = ZMsg2Model::getInstance();
  auto& home = ZHome2View::getInstance();
  home.newMsgNumBg->setVisible(model.getNewMsgNum() > 0);
  home.newMsgNum->setText(model.getNewMsgNumStr());
}
