/*
 * Fills one artwork card with a good's name, picture and stars, reusing the same view for each
 * good shown. The fill by id looks the good up and hands over to the fill by row; the gate reward
 * fill goes through the fill by id unless the id is 0. Each path first takes off what the previous
 * one left, so a good's picture and the reward box do not lie on the card together.
 */
#include "Zgood/ZgoodCardWrap.h"

#include <vector>

#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zshow.h"
#include "config/Zconfig.h"
#include "data/ZgoodPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "runtime/artwork.h"

namespace {
constexpr double REWARD_BOX_X = 100;
constexpr double REWARD_BOX_Y = 150;
}  // namespace

ZgoodCardWrap::ZgoodCardWrap() : _view(ZArtwork::build(SYMBOL)) {
  _imgBg = rt::childPtr<rt::Container>(*_view, "goodCardImgBg");
  _cardName = &rt::child<rt::TextField>(*_view, "cardName");
}

rt::DisplayObject& ZgoodCardWrap::part(const std::string& name) const {
  return rt::child<rt::DisplayObject>(*_view, name);
}

int ZgoodCardWrap::starsShown() const {
  int n = 0;
  for (int k = 1; k <= 5; ++k) n += part("star" + std::to_string(k)).visible() ? 1 : 0;
  return n;
}

void ZgoodCardWrap::_showStar(int n) {
  Zshow::showStar(part("star1"), part("star2"), part("star3"), part("star4"), part("star5"), n);
}

// Cancelling the pending load matters as much as removing the pictures: one that arrives late
// would land on a card already showing something else. The pictures are gathered first and removed
// afterwards, so the child list does not change while it is walked.
void ZgoodCardWrap::_clear() {
  // Only the pictures go; the drawn background of the box stays.
  std::vector<rt::DisplayObject*> pictures;
  for (const auto& child : _imgBg->children()) {
    if (auto* p = dynamic_cast<rt::Bitmap*>(child.get())) pictures.push_back(p);
  }
  for (auto* p : pictures) p->removeFromParent();
  _pictureLoad.clear();
}

void ZgoodCardWrap::initZgoodCardWrapByGoodId(int goodId) {
  // Ids below 1 skip the lookup; the cast would turn -1 into 4294967295.
  const ZgoodPrototype* row = goodId > 0 ? ZgoodPrototype::getGoodPrototype(uint32_t(goodId)) : nullptr;
  if (row) {
    initZgoodCardWrap(*row);
    return;
  }
  if (_rewardBox) _rewardBox->removeFromParent();
  _clear();
  _cardName->setText("");
  _showStar(0);
}

void ZgoodCardWrap::initZgoodCardWrap(const ZgoodPrototype& row) {
  _cardName->setText(row.goodName);
  if (_rewardBox) _rewardBox->removeFromParent();
  _clear();
  rt::Connection load;
  (void)Zcommon::setComBg("good", "l_" + row.goodImg, _imgBg, {.load = &load});
  // Stored only after _clear has dropped the old connection, so that clearing cancels the previous
  // load and not this one.
  _pictureLoad += load;

  // Stays 0 for a package that holds another good, and for a package whose hero or item is not
  // found; the latter also keeps the package's own name.
  int stars = 0;
  if (row.type == Zconfig::goodType.pkg) {
    if (row.includeGoodType == Zconfig::goodIncludeGoodType.hero) {
      if (const auto* hero = ZheroPrototype::getHeroPrototype(uint32_t(row.includeGoodId))) {
        _cardName->setText(hero->heroName);
        stars = int(hero->heroStarLv);
      }
    } else if (row.includeGoodType == Zconfig::goodIncludeGoodType.item) {
      if (const auto* item = ZitemPrototype::getObj(row.includeGoodId)) {
        _cardName->setText(item->name);
        stars = item->starId;
      }
    } else if (row.includeGoodType == Zconfig::goodIncludeGoodType.good) {
      if (const auto* good = ZgoodPrototype::getGoodPrototype(uint32_t(row.includeGoodId))) {
        _cardName->setText(good->goodName);
      }
    }
  } else if (row.type == Zconfig::goodType.egg) {
    stars = row.eggStarId;
  }
  _showStar(stars);
}

void ZgoodCardWrap::initGateSecretReward(int goodId) {
  if (goodId != 0) {
    initZgoodCardWrapByGoodId(goodId);
    return;
  }
  _cardName->setText(SECRET_REWARD_NAME);
  _showStar(0);
  _clear();
  // Built on first use and then kept, so the doubling of its size is applied once and does not add
  // up over repeated showings.
  if (!_rewardBox) {
    _rewardBox = ZArtwork::build(REWARD_BOX_SYMBOL);
    const double w = _rewardBox->width(), h = _rewardBox->height();
    _rewardBox->setWidth(w * 2);
    _rewardBox->setHeight(h * 2);
    _rewardBox->setPos(REWARD_BOX_X, REWARD_BOX_Y);
    _rewardBox->mouseEnabled = false;
  }
  _view->addChild(_rewardBox);
}
