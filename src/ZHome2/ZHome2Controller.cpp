/*
 * Answers presses of the home screen's message and settings buttons: each plays the click sound,
 * then opens its screen. The message handler also settles the unread count before the message box
 * appears.
 */
#include "ZHome2/ZHome2Controller.h"

#include "ZHome2/ZHome2View.h"
#include "ZMsg2/ZMsg2Model.h"
#include "ZMsg2/ZMsg2View.h"
#include "ZSettings2/ZSettings2View.h"
#include "ZinitLoading.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "runtime/world.h"

ZHome2Controller& ZHome2Controller::getInstance() {
  return rt::World::single<ZHome2Controller>([] { return new ZHome2Controller(); });
}

void ZHome2Controller::clkMsgBtn(rt::Event*) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  auto& model = ZMsg2Model::getInstance();
  if (model.getNewMsgNum() != 0) {
    // The count is cleared here first: the server does not answer that the messages were seen.
    auto& home = ZHome2View::getInstance();
    // Badge text, badge background and model count change together. A second press then finds 0,
    // skips this block and sends no further request.
    home.newMsgNum->setText("");
    home.newMsgNumBg->setVisible(false);
    model.setNewMsgNum(0);
    Zsock::getSock().send(ZsrvCode::MSG_NEW_MSG_NUM);
  }
  ZMsg2View::getInstance().show();
}

void ZHome2Controller::clkSettingBtn(rt::Event*) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZSettings2View::getInstance().show();
}
