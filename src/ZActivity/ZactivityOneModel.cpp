/*
 * Turns one activity's text into typed fields and lists, and turns the ticked cards back into an
 * exchange request or a removal. The text is cut in levels: the record by level_2, an offer or a
 * single reward by level_3, and the rewards field by level_4 before that. Parsing leaves every
 * offerIdPool empty; getSwitchData and deleteOffer work on whatever has been put there since.
 */
#include "ZActivity/ZactivityOneModel.h"

#include "ZCard2/ZheroCardModel2.h"
#include "Zitem2/ZitemModel.h"
#include "common/ZserverFields.h"
#include "config/Zconfig.h"

namespace {

// The order is that of the values in the record, so a name inserted here shifts all the later
// ones: ID reads position 0, OFFER_1 position 6 and REWARDS position 9.
enum Value : std::size_t {
  ID,
  IS_FINISH,
  COOL_TIME,
  NAME,
  OVER_STR,
  IS_REPEAT,
  OFFER_1,
  OFFER_2,
  OFFER_3,
  REWARDS,
  TYPE_ID,
  REWARD_TYPE,
};

// Positions 0 to 3 mean the same in offers and rewards; from position 4 on they differ, so the
// caller reads those itself.
void fillEntry(ZofferRewardEntry& entry, const std::vector<std::string>& v) {
  entry.id = zfield::textAt(v, 0);
  entry.type = zfield::textAt(v, 1);
  entry.tableType = zfield::textAt(v, 2);
  entry.offerRewardId = zfield::textAt(v, 3);
}

}  // namespace

void ZactivityOneModel::initZcardlistActivityOneModel(const std::string& text) {
  const auto v = zfield::split(text, Zconfig::SAPERATOR.level_2);
  id = zfield::numberAt<int>(v, ID);
  isFinish = zfield::numberAt<int>(v, IS_FINISH);
  coolTime = zfield::numberAt<uint32_t>(v, COOL_TIME);
  activityName = zfield::textAt(v, NAME);
  activityOverStr = zfield::textAt(v, OVER_STR);
  isRepeat = zfield::numberAt<int>(v, IS_REPEAT);

  // Clearing first lets the same object be filled again without doubled entries. Empty offer
  // fields are skipped, so an index here is not a field number: with OFFER_1 empty and OFFER_2
  // filled, the latter's offer lands at index 0.
  offterArr.clear();
  for (std::size_t at : {OFFER_1, OFFER_2, OFFER_3}) {
    const std::string field = zfield::textAt(v, at);
    if (field.empty()) continue;
    const auto parts = zfield::split(field, Zconfig::SAPERATOR.level_3);
    ZactivityOffer offer;
    fillEntry(offer, parts);
    offer.offerRewardNum = zfield::textAt(parts, 4);
    offterArr.push_back(std::move(offer));
  }

  // An empty rewards field still gives one entry, of empty and 0 values, as the split yields it.
  rewardObj.clear();
  for (const auto& piece : zfield::split(zfield::textAt(v, REWARDS), Zconfig::SAPERATOR.level_4)) {
    const auto parts = zfield::split(piece, Zconfig::SAPERATOR.level_3);
    ZactivityReward reward;
    fillEntry(reward, parts);
    reward.nextGetRewardExpire = zfield::numberAt<uint32_t>(parts, 4);
    reward.offerOrRewardNum = zfield::numberAt<uint32_t>(parts, 5);
    rewardObj.push_back(std::move(reward));
  }

  activityTypeId = zfield::numberAt<int>(v, TYPE_ID);
  rewardType = zfield::numberAt<int>(v, REWARD_TYPE);
}

std::string ZactivityOneModel::getIsRepeatStr() const {
  return isRepeat == Zconfig::ACTIVITY_REPEAT_TYPE_REPEAT ? "可以重复" : "不可重复";
}

// An offer without ticks still adds an empty text, which keeps every offer at its own position.
// With id 7, two offers and cards 12 and 11 ticked for the first, the result is "7", "11`12" and
// "". The ids ascend because the map orders its keys.
std::vector<std::string> ZactivityOneModel::getSwitchData() const {
  std::vector<std::string> data{std::to_string(id)};
  for (const auto& offer : offterArr) {
    std::string ids;
    for (const auto& [userId, same] : offer.offerIdPool) {
      (void)same;
      if (!ids.empty()) ids += Zconfig::SAPERATOR.level_2;
      ids += std::to_string(userId);
    }
    data.push_back(std::move(ids));
  }
  return data;
}

// The ticks themselves stay in offerIdPool; only the hero and item models are told to drop the
// cards.
void ZactivityOneModel::deleteOffer() const {
  for (const auto& offer : offterArr) {
    const int table = zfield::toNumber<int>(offer.tableType);
    if (table == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO) {
      ZheroCardModel2::getInstance().deleteHeroObj(offer.offerIdPool);
    } else if (table == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM) {
      ZitemModel::getInstance().deleteItemObj(offer.offerIdPool);
    }
    // Owned goods, gold and silver change by the server's own pushes.
  }
}
