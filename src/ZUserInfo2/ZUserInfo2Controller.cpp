/*
 * Passes the information panel's button presses and three server answers on to the panel and the
 * account model. The current energy and strength go into ZmeModel, whose change events the panel
 * listens to, while the recovery moments go straight to the panel's countdowns. The horse bonuses
 * are only display texts and skip the model. Each answer is tested for success first, so a refused
 * one shows a toast and changes no value.
 */
#include "ZUserInfo2/ZUserInfo2Controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ZMainUi2/ZMainUi2View.h"
#include "ZUserInfo2/ZUserInfo2View.h"
#include "ZinitLoading.h"
#include "common/ZTips.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"
#include "me/ZmeModel.h"
#include "runtime/world.h"

namespace {

// The fields of a message after its code: the result, then the data fields.
constexpr std::size_t RESULT = 0;
// The meaning depends on the message: for energy and strength, the current value, the moment of
// the next point and the moment of the full value; for the horses, the exp, silver, energy and
// strength rates.
constexpr std::size_t DATA_1 = 1;
constexpr std::size_t DATA_2 = 2;
constexpr std::size_t DATA_3 = 3;
constexpr std::size_t DATA_4 = 4;

void clickSound() { ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK); }

// The energy and strength updates accept only the exact success text, unlike the dispatcher's test.
bool exactSuccess(const std::vector<std::string>& fields) {
  // Compares text, not numbers: "00" would be refused here, although handleHorseData would read it
  // as 0.
  const std::string result = zfield::textAt(fields, RESULT);
  if (result == ZsrvCode::REQUEST_SUCCESS_STR) return true;
  ZTips::getInstance().showErr(result);
  return false;
}

}  // namespace

// Making the controller does not touch the panel, so the panel's constructor can fetch it while
// the panel itself is still being built.
ZUserInfo2Controller& ZUserInfo2Controller::getInstance() {
  return rt::World::single<ZUserInfo2Controller>([] { return new ZUserInfo2Controller(); });
}

void ZUserInfo2Controller::clkBasicBtn() {
  clickSound();
  ZUserInfo2View::getInstance().showBasic();
}

void ZUserInfo2Controller::clkStatBtn() {
  clickSound();
  ZUserInfo2View::getInstance().showStat();
}

void ZUserInfo2Controller::clkOkBtn() {
  clickSound();
  ZUserInfo2View::getInstance().hide();
  // Opening the panel hid the other screens through hideAll, so hiding the panel alone would not
  // bring the module's screen back.
  ZMainUi2View::getInstance().showCurrModule();
}

void ZUserInfo2Controller::handUpdateEnergy(const std::vector<std::string>& fields) {
  if (!exactSuccess(fields)) return;
  // The panel's energy text is not written here; it follows the model's ENERGY_CHANGE event.
  ZmeModel::getInstance().setEnergyExp(zfield::numberAt<int32_t>(fields, DATA_1));
  ZUserInfo2View::getInstance().updateEnergy(zfield::numberAt<uint32_t>(fields, DATA_2),
                                             zfield::numberAt<uint32_t>(fields, DATA_3));
}

void ZUserInfo2Controller::handUpdateStrength(const std::vector<std::string>& fields) {
  if (!exactSuccess(fields)) return;
  ZmeModel::getInstance().setPhysicalExp(zfield::numberAt<int32_t>(fields, DATA_1));
  ZUserInfo2View::getInstance().updateStrength(zfield::numberAt<uint32_t>(fields, DATA_2),
                                               zfield::numberAt<uint32_t>(fields, DATA_3));
}

void ZUserInfo2Controller::handleHorseData(const std::vector<std::string>& fields) {
  if (zfield::numberAt<long long>(fields, RESULT) != ZsrvCode::REQUEST_SUCCESS) {
    ZTips::getInstance().showErr(zfield::textAt(fields, RESULT));
    return;
  }
  ZUserInfo2View& view = ZUserInfo2View::getInstance();
  // The server sends the bare rate and the language text is appended to it. The panel's repaint
  // from ZbattleInfoModel writes the same four fields, so whichever comes later is what shows.
  view.setXpRate(zfield::textAt(fields, DATA_1) + ZconfigLang::USER_STAT_XP_RATE);
  view.setMoneyRate(zfield::textAt(fields, DATA_2) + ZconfigLang::USER_STAT_MONEY_RATE);
  view.setEnergyRate(zfield::textAt(fields, DATA_3) + ZconfigLang::USER_STAT_ENERGY_RATE);
  view.setPhysicalRate(zfield::textAt(fields, DATA_4) + ZconfigLang::USER_STAT_PHYSICAL_RATE);
}
