#include "ZCardSelect2/ZcardSelectNew2View.h"
#include "runtime/world.h"

ZcardSelectNew2View& ZcardSelectNew2View::getInstance() {
  return rt::World::single<ZcardSelectNew2View>([] { return new ZcardSelectNew2View(); });
}

void ZcardSelectNew2View::show() {}
void ZcardSelectNew2View::hide() {}
void ZcardSelectNew2View::moveOut() {}
void ZcardSelectNew2View::moveIn() {}
