#include "ZCardSelect2/ZcardSelectNew2View.h"

ZcardSelectNew2View& ZcardSelectNew2View::getInstance() {
  static ZcardSelectNew2View instance;
  return instance;
}

void ZcardSelectNew2View::hide() {}
void ZcardSelectNew2View::moveOut() {}
void ZcardSelectNew2View::moveIn() {}
