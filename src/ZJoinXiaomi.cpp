#include "ZJoinXiaomi.h"

ZJoinXiaomi& ZJoinXiaomi::getInstance() {
  static ZJoinXiaomi instance;
  return instance;
}

void ZJoinXiaomi::init(int, const std::string&) {}
void ZJoinXiaomi::login() {}
void ZJoinXiaomi::goToPay(const std::string&, int) {}
