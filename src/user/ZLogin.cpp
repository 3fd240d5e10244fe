#include "user/ZLogin.h"

ZLogin& ZLogin::getInstance() {
  static ZLogin instance;
  return instance;
}

void ZLogin::show() {}

void ZLogin::enterGame() {}
