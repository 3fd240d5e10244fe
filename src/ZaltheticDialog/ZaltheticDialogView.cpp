#include "ZaltheticDialog/ZaltheticDialogView.h"
#include "runtime/world.h"

ZaltheticDialogView& ZaltheticDialogView::getInstance() {
  return rt::World::single<ZaltheticDialogView>([] { return new ZaltheticDialogView(); });
}

void ZaltheticDialogView::hide() {}
void ZaltheticDialogView::moveOut() {}
void ZaltheticDialogView::moveIn() {}
