/*
 * Keeps the numbers behind the sacrifice list and formats them for display. Opening the list
 * resets them, each change of the ticks then sets count and cost anew, and the getters turn the
 * stored values into text without recalculating.
 */
#include "ZtrainSel2/ZtrainSelModel.h"

#include "ZCard2/ZcardModelInterface.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "me/ZmeModel.h"
#include "runtime/world.h"

ZtrainSelModel& ZtrainSelModel::getInstance() {
  return rt::World::single<ZtrainSelModel>([] { return new ZtrainSelModel(); });
}

void ZtrainSelModel::initZtrainSelModel() {
  upNeedExp = target ? target->getLevelExpMax() - target->getLevelExp() : 0;
  offerExp = 0;
  // A snapshot: costs are compared with this amount until the next reset.
  nowSilver = ZmeModel::getInstance().money();
  needSilver = 0;
}

void ZtrainSelModel::changeNum(int count) {
  offerExp = count;
  needSilver = getOfferOneNeedSilver() * count;
}

int ZtrainSelModel::getOfferOneNeedSilver() const {
  // The target's stars set the price, not those of the sacrifice; no target counts as 0 stars and
  // costs nothing.
  switch (target ? target->getStarLv() : 0) {
    case 1: return Zconfig::TRAIN_STAR1_NEED_SILVER;
    case 2: return Zconfig::TRAIN_STAR2_NEED_SILVER;
    case 3: return Zconfig::TRAIN_STAR3_NEED_SILVER;
    case 4: return Zconfig::TRAIN_STAR4_NEED_SILVER;
    case 5: return Zconfig::TRAIN_STAR5_NEED_SILVER;
    default: return 0;
  }
}

// needSilver covers the cards already ticked, so one more price is added. At a price of 100 with
// two ticked and 250 silver, 200 + 100 exceeds 250 and the result is false; with exactly 300 it is
// true.
bool ZtrainSelModel::isSilverEnough() const { return needSilver + getOfferOneNeedSilver() <= nowSilver; }

std::string ZtrainSelModel::getUpNeedExp() const {
  return ZconfigLang::format(ZconfigLang::TRAIN_SELECT_NEED_EXP, upNeedExp);
}

std::string ZtrainSelModel::getOfferExp() const {
  return ZconfigLang::format(ZconfigLang::TRAIN_SELECT_CURR_CARD_NUM, offerExp);
}

std::string ZtrainSelModel::getNowSilver() const {
  return ZconfigLang::format(ZconfigLang::TRAIN_SELECT_CURR_COIN, nowSilver);
}

std::string ZtrainSelModel::getNeedSilver() const {
  return ZconfigLang::format(ZconfigLang::TRAIN_SELECT_NEED_COIN, needSilver);
}
