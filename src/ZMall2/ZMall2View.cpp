#include "ZMall2/ZMall2View.h"

#include "common/Zsock.h"
#include "config/ZsrvCode.h"
#include "runtime/world.h"

ZMall2View& ZMall2View::getInstance() {
  return rt::World::single<ZMall2View>([] { return new ZMall2View(); });
}

ZMall2View::ZMall2View() {
  // The owned counts feed the use-or-buy popups long before the mall is opened.
  Zsock::getSock().send(ZsrvCode::MALL_GET_GOOD_NUM);
}

void ZMall2View::show() {}
void ZMall2View::hide() {}
void ZMall2View::moveOut() {}
void ZMall2View::moveIn() {}
void ZMall2View::showPkg() {}
void ZMall2View::showEgg() {}
void ZMall2View::showItem() {}
