/*
 * Asks the hero pool or the item pool, by table type, for its matching cards and hands them back,
 * order kept, as one list of the shared card interface. Nothing is cached here, so a list is as
 * old as its call.
 */
#include "ZcardModelMan/ZcardModelMan.h"

#include "ZCard2/ZheroCardModel2.h"
#include "Zitem2/ZitemModel.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

ZcardModelMan& ZcardModelMan::getInstance() {
  return rt::World::single<ZcardModelMan>([] { return new ZcardModelMan(); });
}

std::vector<std::shared_ptr<ZcardModelInterface>> ZcardModelMan::getSameCard(int tableType, int prototypeId) const {
  std::vector<std::shared_ptr<ZcardModelInterface>> out;
  if (tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO) {
    for (auto& card : ZheroCardModel2::getInstance().getSameOff(prototypeId)) out.push_back(std::move(card));
  } else if (tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM) {
    for (auto& card : ZitemModel::getInstance().getSameCardOffer(prototypeId)) out.push_back(std::move(card));
  }
  return out;
}
