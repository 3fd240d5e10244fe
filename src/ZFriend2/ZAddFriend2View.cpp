#include "ZFriend2/ZAddFriend2View.h"

ZAddFriend2View& ZAddFriend2View::getInstance() {
  static ZAddFriend2View instance;
  return instance;
}

void ZAddFriend2View::hide() {}
void ZAddFriend2View::moveOut() {}
void ZAddFriend2View::moveIn() {}
