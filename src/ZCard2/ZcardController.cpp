/*
 * Builds a new hero or item from a prototype id on each call and hands it to the card popup
 * through a shared pointer, with a show mode that tells the popup how to present it.
 */
#include "ZCard2/ZcardController.h"

#include <memory>

#include "ZCard2/ZcardView2.h"
#include "ZCard2/ZoneHeroModel.h"
#include "Zitem2/ZitemOne.h"
#include "config/Zconfig.h"
#include "runtime/world.h"

ZcardController& ZcardController::getInstance() {
  return rt::World::single<ZcardController>([] { return new ZcardController(); });
}

void ZcardController::showHeroPrototypeCard(int hid) {
  auto hero = std::make_shared<ZoneHeroModel>();
  (void)hero->initPrototypeHeroModel(hid);
  ZcardView2::getInstance().showCard(hero, Zconfig::CARD_LIST_SHOW);
}

void ZcardController::showGoItemReaveMaterial(int itemId) {
  auto item = std::make_shared<ZitemOne>();
  item->initItemPrototype(itemId);
  // The mode is all that sets this apart from showItemPrototype().
  ZcardView2::getInstance().showCard(item, Zconfig::CARD_GO_REAVE_MATERIAL_SHOW);
}

void ZcardController::showItemPrototype(int itemId) {
  auto item = std::make_shared<ZitemOne>();
  item->initItemPrototype(itemId);
  ZcardView2::getInstance().showCard(item, Zconfig::CARD_LIST_ITEM_SHOW);
}
