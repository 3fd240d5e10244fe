#include "ZChat2/ZChat2Model.h"

#include "common/Zsock.h"
#include "config/ZsrvCode.h"

ZChat2Model& ZChat2Model::getInstance() {
  static ZChat2Model instance;
  return instance;
}

void ZChat2Model::exitChat() {
  if (!isInChat) return;
  isInChat = false;
  Zsock::getSock().send(ZsrvCode::CHAT_EXIT_CHAT);
}
