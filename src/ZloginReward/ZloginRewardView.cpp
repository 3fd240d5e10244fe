/*
 * Lays out the board and answers the three events of the board model. The handlers take nothing
 * from the event itself but read counts, seats and the last opened seat back from the model. A
 * change hands the seat records to the cards and shows the board, an opening fades in one card,
 * and the finish turns up the cards still closed. Seat n, card index n - 1 and record index n - 1
 * belong together throughout.
 */
#include "ZloginReward/ZloginRewardView.h"

#include "ZcustomEvent2/ZcustomEvent.h"
#include "ZinitLoading.h"
#include "ZloginReward/ZloginRewardModel.h"
#include "common/ZArtwork.h"
#include "config/Zconfig.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {
// The grid of the cards: column and row steps from the first card's place.
constexpr double GRID_X = 116.05;
constexpr double GRID_Y = 313.8;
constexpr double STEP_X = 151;
constexpr double STEP_Y = 144.25;
constexpr int LAMP_LIT = 1;
constexpr int LAMP_OUT = 2;
}  // namespace

ZloginRewardView& ZloginRewardView::getInstance() {
  return rt::World::single<ZloginRewardView>([] { return new ZloginRewardView(); });
}

ZloginRewardView::ZloginRewardView() : _view(ZArtwork::build(SYMBOL)) {
  for (int i = 0; i < 3; ++i) {
    // The lamps are plain pointers to children of _view, which this object holds for as long as it
    // uses them.
    _lamps[std::size_t(i)] = &rt::child<rt::Clip>(*_view, "rewardBtn" + std::to_string(i + 1));
    _lamps[std::size_t(i)]->gotoAndStop(LAMP_LIT);
  }
  for (int k = 0; k < CARD_NUM; ++k) {
    auto card = std::make_unique<ZloginRewardBoxWrap>();
    card->initZloginRewardBoxWrap(k + 1);
    // Cards fill the grid row by row: k = 5, seat 6, gets column 2 and row 1, so x = 116.05 + 302
    // = 418.05 and y = 313.8 + 144.25 = 458.05.
    card->view()->setPos(GRID_X + STEP_X * (k % 3), GRID_Y + STEP_Y * (k / 3));
    _view->addChild(card->view());
    _cards[std::size_t(k)] = std::move(card);
  }
  _closeBtn = &rt::child<rt::DisplayObject>(*_view, "closeBtn");
  _connections += _closeBtn->on(rt::ev::MouseDown, [this](rt::Event&) {
    ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
    hide();
  });

  // Events reach the board only from here on, so it must be made before the first board push to
  // show it.
  auto& model = ZloginRewardModel::getInstance();
  _connections += model.on(rt::ev::Change, [this](rt::Event&) { _onChange(); });
  _connections += model.on(ZcustomEvent::LOGIN_REWARD_OPEN, [this](rt::Event&) { _onOpen(); });
  _connections += model.on(ZcustomEvent::LOGIN_REWARD_FINISH, [this](rt::Event&) { _onFinish(); });
  _view->setVisible(false);
}

// With 2 draws left, lamps 1 and 2 are lit and lamp 3 is out; more than 3 draws look the same as
// 3.
void ZloginRewardView::_setLamps() {
  const int left = ZloginRewardModel::getInstance().getCanRewardNum();
  // Lamp n stays lit while at least n draws are left.
  for (int n = 1; n <= 3; ++n) _lamps[std::size_t(n - 1)]->gotoAndStop(left >= n ? LAMP_LIT : LAMP_OUT);
}

void ZloginRewardView::_onChange() {
  _setLamps();
  const auto& seats = ZloginRewardModel::getInstance().getModelArr();
  // A board of more records than cards has no place for the rest.
  for (std::size_t k = 0; k < seats.size() && k < _cards.size(); ++k) _cards[k]->setModel(seats[k]);
  show();
}

void ZloginRewardView::_onOpen() {
  _setLamps();
  const int seat = ZloginRewardModel::getInstance().getOpenCardSeatId();
  // Seat 0 means that none was opened yet, and it has no card.
  if (seat >= 1 && seat <= CARD_NUM) _cards[std::size_t(seat - 1)]->openCard();
}

void ZloginRewardView::_onFinish() {
  for (auto& card : _cards) {
    // Cards without a record stay face down, and seats opened by the player are passed over, so
    // their faces do not fade in a second time.
    if (card->model() && card->model()->isSelect == 0) card->openCard();
  }
}

void ZloginRewardView::show() {
  Zconfig::gameStage()->addChild(_view);
  _view->setVisible(true);
}

void ZloginRewardView::hide() { _view->setVisible(false); }

void ZloginRewardView::moveOut() { _place.moveOut(*_view); }

void ZloginRewardView::moveIn() { _place.moveIn(*_view); }
