/*
 * Shows the time to a recovery and, when it ends, picks the refresh request by the name of the
 * text field.
 */
#include "ZUserInfo2/ZuserInfoCountDown.h"

#include "common/Zsock.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"

std::unique_ptr<ZuserInfoCountDown> ZuserInfoCountDown::create(uint32_t expireSecond, rt::TextField* textField) {
  std::unique_ptr<ZuserInfoCountDown> cd(new ZuserInfoCountDown(expireSecond, textField));
  // Started only once the object is complete, since virtual calls from the base constructor would
  // not reach these overrides.
  cd->start();
  return cd;
}

// A null field gives an empty name, which matches no request.
ZuserInfoCountDown::ZuserInfoCountDown(uint32_t expireSecond, rt::TextField* textField)
    : ZcountDown(expireSecond, textField), _fieldName(textField ? textField->name : std::string()) {}

std::string ZuserInfoCountDown::getTimeStr() const {
  if (_expire == 0) return ZconfigLang::USER_CD_COMPLETE;
  return ZcountDown::getTimeStr();
}

void ZuserInfoCountDown::_countDownReach() {
  if (_fieldName == "nextEnergyBack") Zsock::getSock().send(ZsrvCode::USER_ENE_UPD);
  else if (_fieldName == "nextPhysicalBack") Zsock::getSock().send(ZsrvCode::USER_PHY_UPD);
}
