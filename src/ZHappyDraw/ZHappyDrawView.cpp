/*
 * Draws one board and leads the player through a draw. refreshView lays the cards face up, the
 * shuffle button covers the boxes and moves them, and a tap on a cover sends the draw. The model's
 * next change event brings refreshView again, now with the won card in the tapped place. _state
 * decides which taps count, and _answerWait frees the covers if no answer comes. The view does not
 * own its model, which must outlive its use here.
 */
#include "ZHappyDraw/ZHappyDrawView.h"

#include <string>

#include "ZHappyDraw/ZHappyDrawModel.h"
#include "common/ZArtwork.h"
#include "common/Zcommon.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZconfigLocation.h"
#include "data/ZgoodPrototype.h"
#include "data/ZheroPrototype.h"
#include "data/ZitemPrototype.h"
#include "runtime/artwork.h"
#include "runtime/clock.h"
#include "runtime/tween.h"

namespace {

constexpr const char* SYMBOL = "ZHappyDrawUi";
constexpr double STAGE_WIDTH = 640;
// Six legs of 300 ms make a shuffle of 1800 ms. The number of legs must stay even for the movement
// to end at home.
constexpr int64_t SHUFFLE_LEG_MS = 300;
// Out and back three times.
constexpr int SHUFFLE_LEGS = 6;

}  // namespace

ZHappyDrawView::ZHappyDrawView() : _view(ZArtwork::build(SYMBOL)) {
  const rt::Container& root = *_view;
  for (int n = 0; n < BOX_NUM; ++n) {
    Box& b = _boxes[std::size_t(n)];
    // Names count from 1 and places from 0: "box1" is place 0, the index its cover's handler
    // passes on.
    b.box = rt::childPtr<rt::Container>(root, "box" + std::to_string(n + 1));
    b.bg = rt::childPtr<rt::Container>(*b.box, "bg");
    b.cover = rt::childPtr<rt::DisplayObject>(*b.box, "cover");
    // The artwork's position, noted before any shuffle moves the box; every later reset goes back
    // to it.
    b.home = {b.box->x(), b.box->y()};
    _connections += b.cover->on(rt::ev::MouseDown, [this, n](rt::Event&) { _clkCover(n); });
  }
  _shuffleBtn = rt::childPtr<rt::DisplayObject>(root, "shuffleBtn");
  _updateCardsBtn = rt::childPtr<rt::DisplayObject>(root, "updateCardsBtn");
  _shuffleTxt = rt::childPtr<rt::TextField>(root, "shuffleTxt");
  _updateCardsTxt = rt::childPtr<rt::TextField>(root, "updateCardsTxt");
  _descTxt = rt::childPtr<rt::TextField>(root, "descTxt");
  _drawCostDesc = rt::childPtr<rt::TextField>(root, "drawCostDesc");

  const rt::Point first = _boxes.front().home;
  const rt::Point last = _boxes.back().home;
  _shufflePoint = {double(int((last.x - first.x) / 2)), double(int((last.y - first.y) / 2))};

  _shuffleTxt->setHtmlText(ZconfigLang::ZHAPPY_DRAW_SHUFFLE_TXT);
  _descTxt->setHtmlText(ZconfigLang::ZHAPPY_DRAW_RULE_DESC_TXT);
  _updateCardsTxt->setHtmlText(ZconfigLang::ZHAPPY_DRAW_UPDATE_CARD_TXT);
  // Labels take no mouse input, so a press on the words is left to the button.
  for (auto* text : {_shuffleTxt.get(), _descTxt.get(), _updateCardsTxt.get()}) text->mouseEnabled = false;

  _view->setY(ZconfigLocation::ZHAPPYDRAW().entry("main").y);
  // Centred on the stage width: a view 600 wide stands at x 20.
  _view->setX((STAGE_WIDTH - _view->width()) / 2);

  _connections += _shuffleBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clkShuffle(); });
  _connections += _updateCardsBtn->on(rt::ev::MouseDown, [this](rt::Event&) { _clkUpdateCards(); });
  toShuffleMode();
}

// The pending delay calls back into this view, so it is cancelled before the view goes.
ZHappyDrawView::~ZHappyDrawView() { _answerWait.disconnect(); }

void ZHappyDrawView::refreshView(ZHappyDrawModel& model) {
  _model = &model;
  _state = State::FaceUp;
  // Whatever draw was waiting is over with this redraw, and its timeout with it.
  _answerWait.disconnect();
  // Bounded by both counts, so a message with eight cards fills the six boxes and reads no
  // further.
  const std::size_t shown = std::min(model.vecReward.size(), _boxes.size());
  for (std::size_t n = 0; n < shown; ++n) {
    Box& b = _boxes[n];
    const ZHappyDrawOneModel& card = model.vecReward[n];
    // Cancels the picture still loading for the previous card. This has to come before
    // loadSmallCard, which stores the new load in the same place.
    b.pictureLoad->clear();
    // The cards now lie face up: a shuffle still running would end by asking for a tap on a cover.
    rt::killTweensOf(b.box.get());
    // A stopped movement can leave the box anywhere on its way, so it is put back by hand.
    b.box->setPos(b.home.x, b.home.y);
    b.cover->setVisible(false);
    Zcommon::removeChildrenOf2(*b.bg);
    if (card.type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_GOLD) {
      loaderGold(*b.bg);
    } else if (card.type == Zconfig::ACTIVITY_OFFER_REWARD_TYPE_SILVER) {
      loaderSilver(*b.bg);
    } else {
      loadSmallCard(card.tableType, card.curRewardId, b.bg);
    }
  }
  // The shuffle button was disabled by its own press and is made usable again for these cards.
  Zcommon::setSimBtnEnable(*_shuffleBtn);
  // The end of a shuffle hides the cost line and replaces the rule text, so both are restored
  // here.
  _drawCostDesc->setVisible(true);
  _descTxt->setHtmlText(ZconfigLang::ZHAPPY_DRAW_RULE_DESC_TXT);
  // With 2 free draws left the line tells of those; at 0 it gives the model's price in that
  // board's own cost text.
  _drawCostDesc->setHtmlText(model.todayFreeDrawNum > 0
                                 ? ZconfigLang::format(ZconfigLang::ZHAPPY_DRAW_FREE_NUM, model.todayFreeDrawNum)
                                 : ZconfigLang::format(model.strCostLang, model.drawCost));
}

void ZHappyDrawView::toUpdateCardsMode() {
  _shuffleBtn->setVisible(false);
  _shuffleTxt->setVisible(false);
  _updateCardsBtn->setVisible(true);
  _updateCardsTxt->setVisible(true);
}

void ZHappyDrawView::toShuffleMode() {
  _shuffleBtn->setVisible(true);
  _shuffleTxt->setVisible(true);
  _updateCardsBtn->setVisible(false);
  _updateCardsTxt->setVisible(false);
}

void ZHappyDrawView::show() { _view->setVisible(true); }

void ZHappyDrawView::hide() { _view->setVisible(false); }

void ZHappyDrawView::_addCoin(rt::Container& box, const char* symbol) {
  const auto size = ZconfigLocation::ZHAPPYDRAW().entry("box_img");
  auto coin = ZArtwork::build(symbol);
  coin->mouseEnabled = false;
  coin->setWidth(size.width);
  coin->setHeight(size.height);
  // The box's first child is its drawn frame, which gives the box its size.
  const rt::DisplayObject* frame = box.numChildren() > 0 ? box.getChildAt(0) : nullptr;
  // Measured on the frame rather than the whole box, whose size could also depend on other
  // pictures in it.
  const double w = frame ? frame->width() : box.width();
  const double h = frame ? frame->height() : box.height();
  // Centres the coin: a frame 100 wide and a coin 60 wide give x 20.
  coin->setPos((w - size.width) / 2, (h - size.height) / 2);
  box.addChild(coin);
}

void ZHappyDrawView::loaderGold(rt::Container& box) { _addCoin(box, "ZHappyDrawGold"); }

void ZHappyDrawView::loaderSilver(rt::Container& box) { _addCoin(box, "ZsilverImg"); }

// Looks up the prize's prototype for a picture folder and file name, then starts the load. An
// unknown table type, an id without a prototype or an empty image name leaves the box without a
// picture.
void ZHappyDrawView::loadSmallCard(int tableType, int id, const std::shared_ptr<rt::Container>& box) {
  std::string category;
  std::string file;
  if (tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_HERO) {
    // Checked before the cast, since -1 would turn into the large unsigned id 4294967295.
    const auto* hero = id > 0 ? ZheroPrototype::getHeroPrototype(uint32_t(id)) : nullptr;
    if (hero) category = "hero", file = hero->heroImage;
  } else if (tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_ITEM) {
    const auto* item = ZitemPrototype::getObj(id);
    if (item) category = "itemCardSmall", file = item->img;
  } else if (tableType == Zconfig::ACTIVITY_OFFER_REWARD_TABLE_TYPE_GOOD) {
    const auto* good = id > 0 ? ZgoodPrototype::getGoodPrototype(uint32_t(id)) : nullptr;
    // The small picture of a good has its own file: "12.png" becomes "s_12.png".
    if (good) category = "good", file = "s_" + good->goodImg;
  }
  if (file.empty()) return;

  // A picture that arrives after its box was redrawn for another card belongs to no card shown any more: the
  // redraw cancels it.
  rt::Connection load;
  (void)Zcommon::setComBg(category, file, box, {.load = &load});
  // Finds the board box that owns this container and keeps the load there for the next redraw to
  // cancel. For a container outside the board nothing is kept.
  for (auto& b : _boxes) {
    if (b.bg == box) *b.pictureLoad += load;
  }
}

void ZHappyDrawView::_clkShuffle() {
  // Until the first refreshView there is no model, and so no cards to shuffle.
  if (!_model) return;
  const std::size_t cards = std::min(_model->vecReward.size(), _boxes.size());
  for (std::size_t n = 0; n < cards; ++n) {
    Box& b = _boxes[n];
    b.cover->setVisible(true);
    // Starts every box from home with no older movement left, so two tweens never pull at one box.
    rt::killTweensOf(b.box.get());
    b.box->setPos(b.home.x, b.home.y);
    (void)rt::tween(b.box, {.to = {.x = _shufflePoint.x, .y = _shufflePoint.y},
                            .duration = SHUFFLE_LEG_MS,
                            .ease = rt::Ease::Linear,
                            .repeat = SHUFFLE_LEGS - 1,
                            .yoyo = true,
                            .onComplete = [this, n] {
                              Box& done = _boxes[n];
                              done.box->setPos(done.home.x, done.home.y);
                              // Each box finishes on its own. The first one opens the covers for a
                              // tap; the check keeps a later one from resetting a draw that has
                              // already begun.
                              if (_state == State::Shuffling) _state = State::Covered;
                              _drawCostDesc->setVisible(false);
                              _descTxt->setHtmlText(ZconfigLang::ZHAPPY_DRAW_DESC_CLK);
                            }});
  }
  Zcommon::setSimBtnDisable(*_shuffleBtn);
  // With no cards there is no movement whose end could leave the shuffling state, so it is not
  // entered.
  _state = cards > 0 ? State::Shuffling : State::FaceUp;
}

void ZHappyDrawView::_clkCover(int place) {
  if (!_model || _state != State::Covered) return;
  // Changed before the request goes out, so a second tap is turned away by the check above.
  _state = State::Drawing;
  // Must be stored before the answer arrives, as the model's shuffle puts the won card at this
  // place.
  _model->clkBoxPos = place;
  _model->draw();
  _answerWait.disconnect();
  _answerWait = rt::scheduler().delay(DRAW_ANSWER_WAIT_MS, [this] {
    // Only a draw still unanswered is released; any other state is left alone.
    if (_state == State::Drawing) _state = State::Covered;
  });
}

void ZHappyDrawView::drawRefused() {
  // A refusal that comes after the timeout or a redraw finds no draw waiting and changes nothing.
  if (_state != State::Drawing) return;
  _answerWait.disconnect();
  _state = State::Covered;
}

// The buttons switch back at once, without waiting for the new board. The old cards stay on screen
// until its message fills the model and the change event redraws them.
void ZHappyDrawView::_clkUpdateCards() {
  if (!_model) return;
  _model->updateCards();
  toShuffleMode();
}
