/*
 * Shows one card in a training look or a rebirth look and sends the requests that belong to each.
 * Opening calls pass through _setCard, which also hands the card to the selection model, then fill
 * the card face, pick the look and stage the view. The texts come from ZtrainModel, written by
 * ZtrainController when answers arrive. Two states steer the taps: _trainType decides what the
 * offer button does, and the label on the train button decides which request goes out.
 */
#include "Ztrain2/ZtrainView.h"

#include "ZCard2/ZcardInfoWrap.h"
#include "ZCard2/ZcardLevelCap.h"
#include "ZCard2/ZcardModelInterface.h"
#include "ZCard2/ZheroCardModel2.h"
#include "ZCardSelect2/ZcardSelectNew2View.h"
#include "ZMainUi2/ZMainUi2View.h"
#include "ZinitLoading.h"
#include "Zitem2/ZitemModel.h"
#include "Ztrain2/ZtrainModel.h"
#include "ZtrainSel2/ZtrainSelModel.h"
#include "ZtrainSel2/ZtrainSelView.h"
#include "common/ZArtwork.h"
#include "common/ZProcessing.h"
#include "common/ZTips.h"
#include "common/Zshow.h"
#include "common/Zsock.h"
#include "config/Zconfig.h"
#include "config/ZconfigLang.h"
#include "config/ZsrvCode.h"
#include "runtime/artwork.h"
#include "runtime/world.h"

namespace {

constexpr const char* TITLE_TRAIN = "卡牌强化";
constexpr const char* TITLE_TURN = "卡牌转生";

// The client's own checks, shown with the server's texts of these codes.
constexpr const char* ERR_NO_OFFER = "-40006";
constexpr const char* ERR_TURN_LEVEL = "-40016";
constexpr const char* ERR_TURN_ITEM = "-40020";

}  // namespace

ZtrainView& ZtrainView::getInstance() {
  return rt::World::single<ZtrainView>([] { return new ZtrainView(); });
}

ZtrainView::~ZtrainView() = default;

ZtrainView::ZtrainView() : _view(ZArtwork::build(SYMBOL)), _cardInfoWrap(std::make_unique<ZcardInfoWrap>()) {
  const auto& root = *_view;
  _trainBtnName = &rt::child<rt::TextField>(root, "trainBtnName");
  _trainViewName = &rt::child<rt::TextField>(root, "trainViewName");
  // The captions take no mouse input themselves, so they do not become targets over the buttons.
  _trainBtnName->mouseEnabled = false;
  _trainViewName->mouseEnabled = false;
  rt::child<rt::TextField>(root, "txtSelectTrainCards").setText(ZconfigLang::TRAIN_TXT_SELECT_CARD);
  rt::child<rt::TextField>(root, "txtSelectTrainCards").mouseEnabled = false;
  // Both tabs carry a selected and an unselected look with a caption each, so the label is written
  // into both and switching later only changes visibility.
  for (const auto& [tab, label] :
       {std::pair{"trainSelBtn", ZconfigLang::TRAIN_TXT_UP}, std::pair{"turnSelBtn", ZconfigLang::TRAIN_TXT_TURN}}) {
    const auto& button = rt::child<rt::Container>(root, tab);
    for (const char* look : {"selBtn", "notSelBtn"}) {
      auto& text = rt::child<rt::TextField>(rt::child<rt::Container>(button, look), "btnName");
      text.setText(label);
      text.mouseEnabled = false;
    }
  }

  const auto& face = _cardInfoWrap->view();
  face->setPos(FACE_X, FACE_Y);
  face->setScaleX(FACE_SCALE);
  face->setScaleY(FACE_SCALE);
  _view->addChild(face);

  _onDown("backBtn", &ZtrainView::_clkBack);
  _onDown("selOffer", &ZtrainView::_clkSelOffer);
  _onDown("trainBtn", &ZtrainView::_clkTrain);
  _onDown("trainSelBtn", &ZtrainView::_clkTrainTab);
  _onDown("turnSelBtn", &ZtrainView::_clkTurnTab);
  _view->setVisible(false);
}

// Binds a named child to a member function, with the click sound played before the handler runs.
// The listeners live in _connections and capture this object.
void ZtrainView::_onDown(const char* name, void (ZtrainView::*handler)()) {
  _connections += rt::child<rt::DisplayObject>(*_view, name).on(rt::ev::MouseDown, [this, handler](rt::Event&) {
    ZinitLoading::getInstance().playSoundEffect(Zconfig::SE_BTN_CLK);
    (this->*handler)();
  });
}

void ZtrainView::show(const std::shared_ptr<ZcardModelInterface>& card) {
  if (!card) return;
  _setCard(card);
  _cardInfoWrap->initZcardInfoWrap(card);
  // The card itself decides the look here, whichever tab was open before. The description is
  // written after the card face is filled, so the offer or rebirth text is the one that stays.
  if (zcard::isTurnable(*card)) _showTurnLook();
  else showTrainBtn();
  _stage();
}

// Empties the selection screen before showing the card, for callers that want to start without the
// earlier choice.
void ZtrainView::showRemvoeSelOffer(const std::shared_ptr<ZcardModelInterface>& card) {
  ZtrainSelView::getInstance().removeAllChild();
  show(card);
}

// Opens the rebirth look without asking isTurnable, since the server has already accepted the
// question for this card.
void ZtrainView::showTurn(const std::shared_ptr<ZcardModelInterface>& card) {
  if (!card) return;
  _setCard(card);
  _cardInfoWrap->initZcardInfoWrap(card);
  _trainBtnName->setText(ZconfigLang::TRAIN_TXT_TURN);
  setTrainSuccess(ZtrainModel::getInstance().turnDesc);
  _trainViewName->setText(TITLE_TURN);
  _stage();
  _showTurnLook();
}

// The screen and the selection model must name the same card, so both are set together and
// _cardModelInterface is changed nowhere else.
void ZtrainView::_setCard(const std::shared_ptr<ZcardModelInterface>& card) {
  _cardModelInterface = card;
  ZtrainSelModel::getInstance().target = card;
}

// Shared end of every opening: brings the view up, then the frame's notice bar and user info, and
// takes down the waiting display.
void ZtrainView::_stage() {
  Zshow::showStage(*_view);
  auto& frame = ZMainUi2View::getInstance();
  frame.showNoticeBar();
  frame.showUserInfo();
  ZProcessing::getInstance().hide();
}

// Fetches the card again by id after a rebirth, from the hero pool or the item pool by its type,
// and redraws the face from what the pool holds now.
void ZtrainView::changeTrainView() {
  if (!_cardModelInterface) return;
  const int id = _cardModelInterface->getId();
  std::shared_ptr<ZcardModelInterface> pooled;
  if (_cardModelInterface->getType() == Zconfig::CARD_TYPE_HERO)
    pooled = ZheroCardModel2::getInstance().getHeroModel(id);
  else pooled = ZitemModel::getInstance().getItemOne(id);
  // A card the pools no longer hold keeps the face it had.
  if (!pooled) return;
  // Replaces the held pointer too, as the pool may hold another object under the same id.
  _setCard(pooled);
  _cardInfoWrap->changeZcardInfWrap(pooled);
}

// Any text goes into the description field of the card face, so the offer and the rebirth text
// overwrite each other there.
void ZtrainView::setTrainSuccess(const std::string& text) { _cardInfoWrap->cardDesc().setText(text); }

void ZtrainView::setBackScene(int backType) { _backScene = backType; }

// Sets mode, description, label, title and tab together. The label matters beyond its looks:
// _clkTrain compares it to choose the request.
void ZtrainView::showTrainBtn() {
  _trainType = TRAIN_TYPE_TRAIN;
  setTrainSuccess(ZtrainModel::getInstance().trainSelDesc);
  _trainBtnName->setText(ZconfigLang::TRAIN_TXT_UP);
  _trainViewName->setText(TITLE_TRAIN);
  _selectTab(true);
}

// Changes the appearance only and leaves _trainType as it is; that mode is set to rebirth by a tap
// on the rebirth tab.
void ZtrainView::_showTurnLook() {
  _trainBtnName->setText(ZconfigLang::TRAIN_TXT_TURN);
  _trainViewName->setText(TITLE_TURN);
  _selectTab(false);
  setTrainSuccess(ZtrainModel::getInstance().turnDesc);
}

void ZtrainView::_selectTab(bool train) {
  const auto& root = *_view;
  // The two tabs always get opposite values: with train true, trainSelBtn shows its selected look
  // and turnSelBtn its unselected one.
  for (const auto& [tab, on] : {std::pair{"trainSelBtn", train}, std::pair{"turnSelBtn", !train}}) {
    const auto& button = rt::child<rt::Container>(root, tab);
    rt::child<rt::DisplayObject>(button, "selBtn").setVisible(on);
    rt::child<rt::DisplayObject>(button, "notSelBtn").setVisible(!on);
  }
}

// Back to the player's cards, or to the troop screen the way its module menu button leads there.
void ZtrainView::_clkBack() {
  // Any other origin value leads nowhere and leaves the screen open.
  if (_backScene == Zconfig::TRAIN_BACK_TYPE_MY_CARD) ZcardSelectNew2View::getInstance().show();
  else if (_backScene == Zconfig::TRAIN_BACK_TYPE_TROOP) ZMainUi2View::moduleActions().troop();
}

void ZtrainView::_clkSelOffer() {
  if (!_cardModelInterface) return;
  // In rebirth mode the tap never opens the list: below the level cap it gives a message, at the
  // cap it does nothing.
  if (_trainType == TRAIN_TYPE_TURN) {
    // At the cap the rebirth needs no list here: its sacrifices were chosen in training mode.
    if (!zcard::isAtLevelCap(*_cardModelInterface)) ZTips::getInstance().showErr(ERR_TURN_LEVEL);
    return;
  }
  ZtrainSelView::getInstance().show(_cardModelInterface);
}

void ZtrainView::_clkTrain() {
  if (!_cardModelInterface) return;
  // Any label other than the training one means rebirth, whose request carries no card id; the
  // question sent by the rebirth tab did name the card.
  if (_trainBtnName->text() != ZconfigLang::TRAIN_TXT_UP) {
    Zsock::getSock().send(ZsrvCode::TRAIN_TURN);
    return;
  }
  // Stops an offer without sacrifices here, before any request is sent.
  if (ZtrainSelView::getInstance().getSelOffterNum() == 0) {
    ZTips::getInstance().showErr(ERR_NO_OFFER);
    return;
  }
  const bool hero = _cardModelInterface->getType() == Zconfig::CARD_TYPE_HERO;
  // The card's type picks the request: heroes and item cards are trained through different codes.
  Zsock::getSock().send(hero ? ZsrvCode::TRAIN_HERO : ZsrvCode::TRAIN_ITEM);
}

void ZtrainView::_clkTrainTab() {
  _trainType = TRAIN_TYPE_TRAIN;
  // Switching tabs drops the sacrifices chosen so far; the description of the last offer is still
  // drawn afterwards.
  ZtrainSelView::getInstance().removeAllChild();
  showTrainBtn();
}

void ZtrainView::_clkTurnTab() {
  ZtrainSelView::getInstance().removeAllChild();
  if (!_cardModelInterface) return;
  // Only hero cards can be reborn. The message leaves mode and look as they were, though the
  // selection has already been emptied.
  if (_cardModelInterface->getType() != Zconfig::CARD_TYPE_HERO) {
    ZTips::getInstance().showErr(ERR_TURN_ITEM);
    return;
  }
  // The mode changes at once, but the look stays until the answer arrives and showTurn draws it.
  _trainType = TRAIN_TYPE_TURN;
  // Stored before sending, because the answer handler opens the screen for this card and not for
  // the one held at that time.
  ZtrainModel::getInstance().turnCardModelInterface = _cardModelInterface;
  Zsock::getSock().send(ZsrvCode::TRAIN_ENTER_TURN, {std::to_string(_cardModelInterface->getId())});
}

void ZtrainView::hide() { _view->setVisible(false); }

void ZtrainView::moveOut() { _place.moveOut(*_view); }

void ZtrainView::moveIn() { _place.moveIn(*_view); }
