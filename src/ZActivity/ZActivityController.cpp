#include "ZActivity/ZActivityController.h"

#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "config/ZconfigLang.h"

ZActivityController& ZActivityController::getInstance() {
  static ZActivityController instance;
  return instance;
}

void ZActivityController::draw(const std::vector<std::string>& fields) {
  ZTips& tips = ZTips::getInstance();
  const std::string result = zfield::textAt(fields, 0);
  if (result == "0") {
    tips.setMsg(ZconfigLang::ZACTIVITY_SUCCESS_GET);
  } else {
    tips.setErrMsg(result);
  }
  tips.show();
}
