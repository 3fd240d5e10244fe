/*
 * Turns the five star flags into star numbers and hands them to the hero model or the item model,
 * which do the actual filtering. Their results are copied into one map type keyed by id, so a list
 * can treat heroes and items alike.
 */
#include "Zfilter2/ZfilterModelOne.h"

#include "ZCard2/ZcardModelInterface.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZCard2/ZoneHeroModel.h"
#include "Zitem2/ZitemModel.h"
#include "Zitem2/ZitemOne.h"
#include "config/Zconfig.h"

namespace {

template <class Map>
ZfilterModelOne::CardMap cards(const Map& from) {
  ZfilterModelOne::CardMap out;
  // The end hint makes each insertion cheap when the source runs in ascending id order; another
  // order would cost time but still give a sorted map.
  for (const auto& [id, card] : from) out.emplace_hint(out.end(), id, card);
  return out;
}

}  // namespace

void ZfilterModelOne::resetZfilterModelOne(int type, int kind) {
  cardType = type;
  filterType = kind;
  filterStatus = {1, 1, 1, 1, 1};
}

void ZfilterModelOne::resetTrainFilteModelOne(int type, int kind) {
  cardType = type;
  filterType = kind;
  filterStatus = {1, 1, 0, 0, 0};
}

std::vector<int> ZfilterModelOne::getSelStar() const {
  std::vector<int> stars;
  // Index 0 stands for star 1, so the flags {1, 1, 0, 0, 0} give {1, 2}; with no flag set the
  // result is empty.
  for (std::size_t i = 0; i < filterStatus.size(); ++i)
    if (filterStatus[i] == 1) stars.push_back(int(i) + 1);
  return stars;
}

ZfilterModelOne::CardMap ZfilterModelOne::getZcardModelInterfacePool() const {
  if (cardType == Zconfig::CARD_TYPE_HERO) return cards(ZheroCardModel2::getInstance().getFilterObject(getSelStar()));
  return cards(ZitemModel::getInstance().getFilterObject(cardType, getSelStar()));
}

ZfilterModelOne::CardMap ZfilterModelOne::getTrainModelInterfacePool(const ZcardModelInterface& target) {
  // The type stays stored after the call, while the star flags carry over from one target to the
  // next.
  cardType = target.getType();
  if (cardType == Zconfig::CARD_TYPE_HERO)
    return cards(ZheroCardModel2::getInstance().getFilterSelOfterObject(getSelStar(), target));
  return cards(ZitemModel::getInstance().getFilterSelOfterObject(getSelStar(), target));
}

ZfilterModelOne::CardMap ZfilterModelOne::getTroopModelPool() const {
  if (cardType == Zconfig::CARD_TYPE_HERO) return cards(ZheroCardModel2::getInstance().getTroopHeros(getSelStar()));
  return cards(ZitemModel::getInstance().getTroopFilterObj(cardType, getSelStar()));
}
