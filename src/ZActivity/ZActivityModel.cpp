/*
 * Keeps the activities of the last push and answers naming and counting questions about their
 * entries. A push rebuilds the list and then fires the change event that makes the screen redraw.
 * Names and counts are found in two steps: the entry's type separates currency from cards and
 * goods, and for the latter the table type picks the place to look. The entries hold their numbers
 * as text, so they are parsed anew at each question.
 */
#include "ZActivity/ZActivityModel.h"

#include "ZCard2/ZheroCardModel2.h"
#include "ZEvent/ZEvent.h"
#include "ZMall2/ZMall2Model.h"
#include "Zitem2/ZitemModel.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"
#include "data/ZgoodPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "me/ZmeModel.h"
#include "runtime/world.h"

namespace {

bool isCardOrGood(int type) {
  return type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_FIX || type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_REFRESH;
}

bool isCardTable(int tableType) {
  return tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO ||
         tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM;
}

int num(const std::string& text) { return zfield::toNumber<int>(text); }

}  // namespace

ZActivityModel& ZActivityModel::getInstance() {
  return rt::World::single<ZActivityModel>([] { return new ZActivityModel(); });
}

void ZActivityModel::initZcardlistActivityModel(const std::vector<std::string>& fields) {
  activityModelOneArr.clear();
  // Field 0 is the result, so the records start at 1; a push with one field or none leaves the
  // list empty.
  for (std::size_t i = 1; i < fields.size(); ++i) {
    auto one = std::make_shared<ZactivityOneModel>();
    one->initZcardlistActivityOneModel(fields[i]);
    activityModelOneArr.push_back(std::move(one));
  }
  activityChange();
}

void ZActivityModel::activityChange() { dispatchEvent(ZEvent::getInstance().getEventChange()); }

std::string ZActivityModel::getCardName(const ZofferRewardEntry& entry) const {
  const int type = num(entry.type);
  if (isCardOrGood(type)) return getCardNameByTableType(num(entry.tableType), num(entry.offerRewardId));
  if (type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_GOLD) return "金币";
  if (type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_SILVER) return "银币";
  return "";
}

// Hero and item offers show the ticked count, other offers what getSelOwn gives. For a hero offer
// asking 3, with five idle cards owned and one ticked, the text is "1/3" while getSelOwn returns
// 5.
std::string ZActivityModel::getStarContionStr(const ZactivityOffer& offer) const {
  const int have = isCardTable(num(offer.tableType)) ? int(offer.offerIdPool.size()) : getSelOwn(offer);
  return std::to_string(have) + "/" + offer.offerRewardNum;
}

int ZActivityModel::getSelOwn(const ZactivityOffer& offer) const {
  const int table = num(offer.tableType);
  // The table type is tested before the type, so the pool size below answers just for a card kind
  // whose table is not hero, item or good.
  if (isCardTable(table) || table == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_GOOD) return getNumOwn(offer);
  const int type = num(offer.type);
  if (isCardOrGood(type)) return int(offer.offerIdPool.size());
  if (type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_GOLD) return ZmeModel::getInstance().cash();
  if (type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_SILVER) return ZmeModel::getInstance().money();
  return 0;
}

int ZActivityModel::getNumOwn(const ZofferRewardEntry& entry) const {
  const int type = num(entry.type);
  if (isCardOrGood(type)) return getCardNumByTableType(num(entry.tableType), num(entry.offerRewardId));
  if (type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_GOLD) return ZmeModel::getInstance().cash();
  if (type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_SILVER) return ZmeModel::getInstance().money();
  return 0;
}

std::string ZActivityModel::getCardNameByTableType(int tableType, int id) const {
  if (tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO) {
    // The lookup takes an unsigned id, so ids of 0 and below are stopped first; cast as it is, -1
    // would become 4294967295.
    const auto* hero = id > 0 ? ZheroPrototype::getHeroPrototype(uint32_t(id)) : nullptr;
    return hero ? hero->heroName : "";
  }
  if (tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM) {
    const auto* item = ZitemPrototype::getObj(id);
    return item ? item->name : "";
  }
  if (tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_GOOD) {
    const auto* good = id > 0 ? ZgoodPrototype::getGoodPrototype(uint32_t(id)) : nullptr;
    return good ? good->goodName : "";
  }
  return "";
}

int ZActivityModel::getCardNumByTableType(int tableType, int id) const {
  if (tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO) {
    return ZheroCardModel2::getInstance().getHidNotInTroopNum(id);
  }
  if (tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM) {
    return ZitemModel::getInstance().getItemOntInTroopNum(id);
  }
  if (tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_GOOD) return ZMall2Model::getInstance().getGoodNum(id);
  return 0;
}

void ZActivityModel::deleteOfferObj(const std::vector<std::string>& fields) {
  const int activityId = zfield::numberAt<int>(fields, 1);
  for (const auto& one : activityModelOneArr) {
    // The search ends at the first activity with this id; an id that matches none changes nothing.
    if (one->id != activityId) continue;
    one->deleteOffer();
    return;
  }
}

void ZActivityModel::clearModelData() {
  // Reset before the event, because the view's handler reads it to decide which list stays
  // visible.
  curActivityTypeId = 0;
  activityModelOneArr.clear();
  activityChange();
}
