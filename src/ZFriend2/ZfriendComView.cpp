#include "ZFriend2/ZfriendComView.h"

ZfriendComView& ZfriendComView::getInstance() {
  static ZfriendComView instance;
  return instance;
}

void ZfriendComView::hide() {}
void ZfriendComView::moveOut() {}
void ZfriendComView::moveIn() {}
