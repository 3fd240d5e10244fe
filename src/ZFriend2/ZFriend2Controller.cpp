/*
 * Both handlers ignore their event, so code may call them without one. The first opens the friend
 * screen at once from the friends already held; the second only sends a request and opens nothing
 * itself.
 */
#include "ZFriend2/ZFriend2Controller.h"

#include "ZFriend2/ZFriend2View.h"
#include "ZinitLoading.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "runtime/world.h"

ZFriend2Controller& ZFriend2Controller::getInstance() {
  return rt::World::single<ZFriend2Controller>([] { return new ZFriend2Controller(); });
}

void ZFriend2Controller::clkFriendBtn(rt::Event*) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  ZFriend2View::getInstance().show();
}

void ZFriend2Controller::clkAddFriendBtn(rt::Event*) {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  Zsock::getSock().send(ZsrvCode::FRIEND_GET_FRIEND_LIST);
}
