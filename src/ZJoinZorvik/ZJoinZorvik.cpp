#include "ZJoinZorvik/ZJoinZorvik.h"

#include "ZJoinZorvik/ZJoinLogin.h"

ZJoinZorvik& ZJoinZorvik::getInstance() {
  static ZJoinZorvik instance;
  return instance;
}

void ZJoinZorvik::showLogin() { ZJoinLogin::getInstance().show(); }

void ZJoinZorvik::chkUpdate() {}
