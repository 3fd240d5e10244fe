#include "ZChat2/ZChat2Model.h"

#include "common/Zsock.h"
#include "config/ZsrvCode.h"
#include "runtime/world.h"

ZChat2Model& ZChat2Model::getInstance() {
  return rt::World::single<ZChat2Model>([] { return new ZChat2Model(); });
}

void ZChat2Model::exitChat() {
  if (!isInChat) return;
  isInChat = false;
  Zsock::getSock().send(ZsrvCode::CHAT_EXIT_CHAT);
}
