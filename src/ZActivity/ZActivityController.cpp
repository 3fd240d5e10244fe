/*
 * Turns the answer to a reward claim into a toast: a first field of exactly "0" gives the fixed
 * success text, and any other value goes to setErrMsg as it came.
 */
#include "ZActivity/ZActivityController.h"

#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "config/ZconfigLang.h"
#include "runtime/world.h"

ZActivityController& ZActivityController::getInstance() {
  return rt::World::single<ZActivityController>([] { return new ZActivityController(); });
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
