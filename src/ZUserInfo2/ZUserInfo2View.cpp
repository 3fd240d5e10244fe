#include "ZUserInfo2/ZUserInfo2View.h"

#include "common/Zsock.h"
#include "config/ZsrvCode.h"

ZUserInfo2View& ZUserInfo2View::getInstance() {
  static ZUserInfo2View instance;
  return instance;
}

ZUserInfo2View::ZUserInfo2View() {
  // The energy and strength bars of the info bar stay empty until this first update answers.
  Zsock::getSock().send(ZsrvCode::USER_ENE_UPD);
}

void ZUserInfo2View::showBasic() {}
void ZUserInfo2View::hide() {}
void ZUserInfo2View::moveOut() {}
void ZUserInfo2View::moveIn() {}
void ZUserInfo2View::setExp() {}
void ZUserInfo2View::setHeroNum(const std::string&) {}
void ZUserInfo2View::setAp(const std::string&) {}
void ZUserInfo2View::setDp(const std::string&) {}
void ZUserInfo2View::setNick(const std::string&) {}
void ZUserInfo2View::setLv(uint32_t) {}
void ZUserInfo2View::setCash(int32_t) {}
void ZUserInfo2View::setMoney(int32_t) {}
void ZUserInfo2View::setEnergyVal(int32_t) {}
void ZUserInfo2View::setPhysicalVal(int32_t) {}
