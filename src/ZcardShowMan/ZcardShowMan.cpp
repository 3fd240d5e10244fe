/*
 * Turns an activity entry, given as table type and prototype id, into a small picture in a box or
 * a full popup. The picture path first resolves an address, then goes through one shared loader,
 * which the two coin pictures also use with fixed addresses. The popup path passes the id on to
 * the hero, item or good display. An empty address is the signal that there is nothing to load.
 */
#include "ZcardShowMan/ZcardShowMan.h"

#include "ZCard2/ZcardController.h"
#include "ZCard2/ZcardView2.h"
#include "Zgood/ZgoodCardUiView.h"
#include "Zitem2/ZitemOne.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "data/ZgoodPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "runtime/display.h"
#include "runtime/world.h"

ZcardShowMan& ZcardShowMan::getInstance() {
  return rt::World::single<ZcardShowMan>([] { return new ZcardShowMan(); });
}

std::string ZcardShowMan::smallCardUrl(int tableType, int prototypeId) {
  switch (tableType) {
    case Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO:
      // A row the table lacks falls out of the switch to the empty return, just as an unknown type
      // does.
      if (const auto* hero = ZheroPrototype::getHeroPrototype(uint32_t(prototypeId)))
        return Zcommon::getResourceUrl("hero", hero->heroImage);
      break;
    case Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM:
      if (const auto* item = ZitemPrototype::getObj(prototypeId))
        return Zcommon::getResourceUrl("itemCardSmall", item->img);
      break;
    case Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_GOOD:
      if (const auto* good = ZgoodPrototype::getGoodPrototype(uint32_t(prototypeId)))
        return Zcommon::getResourceUrl("good", "s_" + good->goodImg);
      break;
    default: break;
  }
  return {};
}

void ZcardShowMan::loadSmallCard(int tableType, int prototypeId, const std::shared_ptr<rt::Container>& box) {
  _load(smallCardUrl(tableType, prototypeId), box);
}

void ZcardShowMan::loaderGold(const std::shared_ptr<rt::Container>& box) {
  _load(Zcommon::getResourceUrl("common", "ZHappyDrawGoldImg.png"), box);
}

void ZcardShowMan::loaderSilver(const std::shared_ptr<rt::Container>& box) {
  _load(Zcommon::getResourceUrl("common", "ZHappyDrawSilverImg.png"), box);
}

void ZcardShowMan::_load(const std::string& url, const std::shared_ptr<rt::Container>& box) {
  if (url.empty() || !box) return;
  // Arrivals are not matched to requests: whatever arrives last for a box is what it shows. A box that is gone
  // by then gets nothing.
  std::weak_ptr<rt::Container> weakBox = box;
  (void)Zcommon::url2bitmap(url, [weakBox](const rt::Picture& picture, const std::string&) {
    // The callback holds the box weakly, so a pending load does not keep a closed screen's box
    // alive.
    auto target = weakBox.lock();
    if (!target) return;
    // Dropping the removed pictures releases their pixels; the drawn frame stays.
    while (target->numChildren() > 1) (void)target->removeChildAt(target->numChildren() - 1);
    // From three children the loop above removes index 2, then index 1, and the new bitmap becomes
    // child 1, so repeated loads do not stack pictures. A box must therefore arrive with its frame
    // already in it.
    auto bitmap = std::make_shared<rt::Bitmap>(picture);
    Zcommon::setCompCenter(*bitmap, *target);
    target->addChild(bitmap);
  });
}

void ZcardShowMan::showPrototype(int tableType, int prototypeId) {
  switch (tableType) {
    case Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO:
      ZcardController::getInstance().showHeroPrototypeCard(prototypeId);
      break;
    case Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM: {
      // This card is built from its prototype row for display and does not come from the player's
      // item pool.
      auto item = std::make_shared<ZitemOne>();
      item->initItemPrototype(prototypeId);
      ZcardView2::getInstance().showCard(item, Zconfig::CARD_LIST_ITEM_SHOW);
      break;
    }
    case Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_GOOD: {
      auto& popup = ZgoodCardUiView::getInstance();
      popup.initZgoodCardUiViewByGoodId(prototypeId);
      popup.show();
      break;
    }
    default: break;
  }
}
