/*
 * Passes the server's chat messages on to the model and the view. A tap merely asks for entry; the
 * screen opens once the answer reaches handEnterChat, which fills the model first because the
 * view's show() builds its list from the model's lines.
 */
#include "ZChat2/ZChat2Controller.h"

#include "ZChat2/ZChat2Model.h"
#include "ZChat2/ZChat2View.h"
#include "ZinitLoading.h"
#include "common/ZTips.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "runtime/world.h"

ZChat2Controller& ZChat2Controller::getInstance() {
  return rt::World::single<ZChat2Controller>([] { return new ZChat2Controller(); });
}

void ZChat2Controller::clkChatBtn(rt::Event*) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  Zsock::getSock().send(ZsrvCode::CHAT_ENTER_CHAT);
}

void ZChat2Controller::handEnterChat(const std::vector<std::string>& fields) {
  ZChat2Model::getInstance().initMsgPool(fields);
  ZChat2View::getInstance().show();
}

void ZChat2Controller::handAddChatMsg(const std::vector<std::string>& fields) {
  // Just "0" counts as success; a message without fields is reported as an error with an empty
  // text.
  if (fields.empty() || fields.front() != "0") {
    ZTips::getInstance().showErr(fields.empty() ? std::string() : fields.front());
    return;
  }
  // A push without its line has nothing to show.
  if (fields.size() < 2) return;
  const auto [id, text] = ZChat2Model::readLine(fields[1]);
  ZChat2Model::getInstance().addMsgPool(id, text);
  auto& view = ZChat2View::getInstance();
  view.showAndMove(text);
  view.addChatTextfieldPool(id, text);
}
