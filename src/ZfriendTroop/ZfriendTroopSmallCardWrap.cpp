/*
 * Ties one small card to a position in the troop: a click dims the card shown before, stores this
 * card's index in the model and has the popup redraw from it.
 */
#include "ZfriendTroop/ZfriendTroopSmallCardWrap.h"

#include "ZfriendTroop/ZfriendTroopModel.h"
#include "ZfriendTroop/ZfriendTroopView.h"
#include "ZinitLoading.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "data/ZheroPrototype.h"

ZfriendTroopSmallCardWrap::ZfriendTroopSmallCardWrap() : _view(ZArtwork::build(SYMBOL)) {
  _view->mouseChildren = false;
  _connections += _view->on(rt::ev::Click, [this](rt::Event&) { _clk(); });
}

void ZfriendTroopSmallCardWrap::initZfriendTroopSmallCardWrap(int hid, int index) {
  _index = index;
  _view->setAlpha(UNSELECTED_ALPHA);
  // The sign is tested before the cast, which would turn -1 into a huge id.
  const auto* hero = hid > 0 ? ZheroPrototype::getHeroPrototype(uint32_t(hid)) : nullptr;
  if (hero) (void)Zcommon::setComBg("hero", hero->heroImage, _view);
}

void ZfriendTroopSmallCardWrap::removeListener() { _connections.clear(); }

void ZfriendTroopSmallCardWrap::_clk() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  auto& view = ZfriendTroopView::getInstance();
  // Must come before the index changes, because it dims whichever card the model still names.
  view.changeNowSmallCardViewAlpha();
  ZfriendTroopModel::getInstance().nowShowHeroIndex = _index;
  view.showHeroCard();
}
