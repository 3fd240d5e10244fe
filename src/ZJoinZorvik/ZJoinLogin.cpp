#include "ZJoinZorvik/ZJoinLogin.h"

#include "runtime/display.h"

ZJoinLogin& ZJoinLogin::getInstance() {
  static ZJoinLogin instance;
  return instance;
}

ZJoinLogin::ZJoinLogin() : _password(std::make_shared<rt::TextField>()) {
  _password->setTextKind(rt::TextKind::Input);
  _password->displayAsPassword = true;
}

void ZJoinLogin::show() {}
void ZJoinLogin::hide() {}
