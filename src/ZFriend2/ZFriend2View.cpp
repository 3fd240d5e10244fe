#include "ZFriend2/ZFriend2View.h"

ZFriend2View& ZFriend2View::getInstance() {
  static ZFriend2View instance;
  return instance;
}

void ZFriend2View::hide() {}
void ZFriend2View::moveOut() {}
void ZFriend2View::moveIn() {}
