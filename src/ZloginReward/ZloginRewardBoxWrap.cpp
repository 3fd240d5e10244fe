/*
 * Drives one card of the board. setModel stores a seat record and starts loading the picture its
 * kind and id select, openCard fades the face in, and a press either asks the server to open the
 * seat or shows the reward. The visibility of _bg is the state that separates these two answers,
 * so whatever switches it also changes what a press does.
 */
#include "ZloginReward/ZloginRewardBoxWrap.h"

#include "ZCard2/ZcardView2.h"
#include "ZCard2/ZoneHeroModel.h"
#include "Zgood/ZgoodCardUiView.h"
#include "ZinitLoading.h"
#include "Zitem2/ZitemOne.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "common/Zfate.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZsrvCode.h"
#include "data/ZgoodPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "runtime/artwork.h"

namespace {
// The fade of a card turning face up: 20 steps of 50 ms.
constexpr int64_t FADE_DELAY = 50;
constexpr int FADE_STEPS = 20;
}  // namespace

ZloginRewardBoxWrap::ZloginRewardBoxWrap() : _view(ZArtwork::build(SYMBOL)) {
  _bg = rt::childPtr<rt::Container>(*_view, "bg");
  _bg->setVisible(false);
  _connections += _view->on(rt::ev::MouseDown, [this](rt::Event&) { _onDown(); });
}

ZloginRewardBoxWrap::~ZloginRewardBoxWrap() = default;

// A null record is allowed: it leaves the card face down, without a picture and without a load.
void ZloginRewardBoxWrap::setModel(const std::shared_ptr<ZloginRewardModelOne>& model) {
  _model = model;
  _pictureLoad.clear();
  if (_picture) {
    _picture->removeFromParent();
    _picture.reset();
  }
  // openCard starts its fade at alpha 0, so a card used again for a new board gets its full alpha
  // back here.
  _bg->setAlpha(1);
  _bg->setVisible(_model && _model->isSelect == 1);
  _loadPicture();
}

// The kind decides in which table rewardId is looked up. An unknown kind or a missing row leaves
// the url empty, and the card then stays without a picture. A good with the goodImg "a.png" asks
// for "s_a.png".
void ZloginRewardBoxWrap::_loadPicture() {
  if (!_model) return;
  std::string url;
  switch (_model->moduleId) {
    case Zconfig::LOGIN_REWARD_MODULE_ID_TURN_DAN:
      if (const auto* good = ZgoodPrototype::getGoodPrototype(uint32_t(_model->rewardId))) {
        url = Zcommon::getResourceUrl("good", "s_" + good->goodImg);
      }
      break;
    case Zconfig::LOGIN_REWARD_MODULE_ID_HERO:
      if (const auto* hero = ZheroPrototype::getHeroPrototype(uint32_t(_model->rewardId))) {
        url = Zcommon::getResourceUrl("hero", hero->heroImage);
      }
      break;
    case Zconfig::LOGIN_REWARD_MODULE_ID_ITEM:
      if (const auto* item = ZitemPrototype::getObj(_model->rewardId)) {
        url = Zcommon::getResourceUrl("itemCardSmall", item->img);
      }
      break;
    default: break;
  }
  if (url.empty()) return;
  // The card lives as long as the board, but a picture may arrive after a newer board replaced this record:
  // setModel cancels it.
  _pictureLoad += Zcommon::url2bitmap(url, [this](const rt::Picture& picture, const std::string&) {
    // Kept as a member so that setModel can take it off the face when the next record comes.
    _picture = std::make_shared<rt::Bitmap>(picture);
    Zcommon::setCompCenter(*_picture, *_bg);
    _bg->addChild(_picture);
  });
}

// The face turns visible at alpha 0 before the fade runs, so it does not flash up at full
// strength. From this call on a press counts as one on an open card, even during the fade.
void ZloginRewardBoxWrap::openCard() {
  _bg->setVisible(true);
  _bg->setAlpha(0);
  if (!_fate) _fate = std::make_unique<Zfate>(FADE_DELAY, FADE_STEPS, _bg);
  _fate->changeFate();
}

void ZloginRewardBoxWrap::_onDown() {
  ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
  if (!_bg->visible()) {
    // Nothing changes until the server answers; a second tap asks again.
    Zsock::getSock().send(ZsrvCode::LOGIN_REWARD_OPEN, {std::to_string(_seatId)});
    return;
  }
  // A face-up card without a record has no reward to show.
  if (!_model) return;
  switch (_model->moduleId) {
    case Zconfig::LOGIN_REWARD_MODULE_ID_TURN_DAN:
      // The good popup shows itself only while the player is in the mall module.
      ZgoodCardUiView::getInstance().initZgoodCardUiViewByGoodId(_model->rewardId);
      ZgoodCardUiView::getInstance().show();
      break;
    case Zconfig::LOGIN_REWARD_MODULE_ID_HERO: {
      auto hero = std::make_shared<ZoneHeroModel>();
      (void)hero->initPrototypeHeroModel(_model->rewardId);
      ZcardView2::getInstance().showCard(hero, Zconfig::CARD_LIST_SHOW);
      break;
    }
    case Zconfig::LOGIN_REWARD_MODULE_ID_ITEM: {
      auto item = std::make_shared<ZitemOne>();
      // The popup gets a display card built from the item id alone, so it shows level 1 and not a
      // card the player owns.
      item->initItemPrototype(_model->rewardId);
      ZcardView2::getInstance().showCard(item, Zconfig::CARD_LIST_ITEM_SHOW);
      break;
    }
    default: break;
  }
}
