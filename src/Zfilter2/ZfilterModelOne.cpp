#include "Zfilter2/ZfilterModelOne.h"

#include "ZCard2/ZheroCardModel2.h"
#include "Zitem2/ZitemModel.h"
#include "config/Zconfig.h"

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
  for (int k = 0; k < int(filterStatus.size()); ++k)
    if (filterStatus[std::size_t(k)] == 1) stars.push_back(k + 1);
  return stars;
}

ZfilterModelOne::CardPool ZfilterModelOne::getZcardModelInterfacePool() const {
  CardPool out;
  const std::vector<int> stars = getSelStar();
  if (cardType == Zconfig::CARD_TYPE_HERO) {
    for (const auto& [id, card] : ZheroCardModel2::getInstance().getFilterObject(stars))
      out.emplace_hint(out.end(), id, card);
  } else {
    for (const auto& [id, card] : ZitemModel::getInstance().getFilterObject(cardType, stars))
      out.emplace_hint(out.end(), id, card);
  }
  return out;
}

ZfilterModelOne::CardPool ZfilterModelOne::getTrainModelInterfacePool(const ZcardModelInterface& target) {
  cardType = target.getType();
  CardPool out;
  const std::vector<int> stars = getSelStar();
  if (cardType == Zconfig::CARD_TYPE_HERO) {
    for (const auto& [id, card] : ZheroCardModel2::getInstance().getFilterSelOfterObject(stars, target))
      out.emplace_hint(out.end(), id, card);
  } else {
    for (const auto& [id, card] : ZitemModel::getInstance().getFilterSelOfterObject(stars, target))
      out.emplace_hint(out.end(), id, card);
  }
  return out;
}
